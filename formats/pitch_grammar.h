// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/thread_series.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// How a pitch is written, for the command line and the chart window alike: a
// number, optional blanks, then its unit, "mm" or "tpi" in any case
// ("1.25mm", "1.75 mm", "20 TPI", "1.25MM"). The number itself is read by
// the caller: the command line with a period decimal, the window in the
// user's locale.
namespace formats {

struct WrittenPitch {
    std::string text;   // the pitch as written, its unit included
    std::string number; // the text before the unit and its blanks
    calc::PitchUnit unit = calc::PitchUnit::Millimetres;
    std::size_t at = 0; // where it starts in a list's text
};

// The whole text as one pitch; nothing when it does not end in a unit, or
// holds nothing before it.
std::optional<WrittenPitch> SplitPitch(std::string_view text);

// A word of a list that is no pitch.
struct BadWord {
    std::string text;
    std::size_t at = 0; // where it starts in the list's text
};

// Pitches parted by blanks, in order; a number and its unit may stand apart
// ("1.25mm 1.75 mm 20 tpi" is three pitches). Every word that is no pitch is
// named, not only the first, and the pitches around them are kept.
struct WrittenPitchList {
    std::vector<WrittenPitch> pitches;
    std::vector<BadWord> badWords; // in order; none when the whole list reads
};
WrittenPitchList SplitPitchList(std::string_view text);

} // namespace formats
