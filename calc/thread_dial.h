// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Thread-dial advice: where the half nut may close again so that the tool
// falls back into the thread already cut.
//
// The dial's worm wheel of T teeth meshes with the lead screw of pitch Pl and
// carries M evenly spaced lines, so one line stands for T * Pl / M of
// carriage travel. The half nut may close again wherever the carriage has
// moved a whole multiple of lcm(Pl, P), P the pitch the train really cuts.

#include "calc/rational.h"

#include <cstdint>
#include <optional>

namespace calc {

struct ThreadDial {
    int teeth; // T, 1 or more
    int lines; // M, 1 or more
};

struct DialAdvice {
    // Pl / P is whole: the half nut may close at any moment.
    bool anyMoment = false;
    // Otherwise the smallest j > 0 for which j lines are a multiple of
    // lcm(Pl, P): every j-th line, counted from the line of the first cut.
    std::uint64_t everyLine = 0;
};

// From the exact lead-screw pitch and real pitch (any one length unit, both
// positive). nullopt when the arithmetic leaves 128 bits or j leaves 64 bits.
std::optional<DialAdvice> AdviseDial(const Rational& leadScrew, const Rational& realPitch,
                                     const ThreadDial& dial);

// When j is a multiple of M: the same line comes again after j / M turns of
// the dial. nullopt otherwise (and for anyMoment).
std::optional<std::uint64_t> SameLineAfterTurns(const DialAdvice& advice, const ThreadDial& dial);

// When j > M: more than a turn of the dial between catches, so that keeping
// the half nut closed and reversing the spindle is the safer way.
bool ReversingIsSafer(const DialAdvice& advice, const ThreadDial& dial);

} // namespace calc
