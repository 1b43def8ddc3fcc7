// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One lathe profile as a JSON file to share:
//   {"format": "vortan-lathe", "version": 1, "name": "...",
//    "lead_screw": {"pitch": 1.5, "unit": "mm"},            unit "mm" or "tpi"
//    "gears": [20, 25, ...], "combos": [[20, 40], ...],     at most 24 and 4
//    "dial": {"teeth": 16, "lines": 8} or null,
//    "geometry": {"module": 1, "axis_distance": 70, "shortest_centres": 34.5,
//                 "shaft_clearance": 9, "longest_centres": null,
//                 "largest_diameter": null}}                 lengths in mm
// Every field must be there (null where the lathe has no such part); fields
// of a later format version that this one does not know are ignored.

#include "settings/lathe_profile.h"

#include <QByteArray>
#include <QString>

namespace settings {

// Why a file was refused. The window and the command line word it, with the
// field's name.
enum class ProfileFaultKind {
    None,
    NotJson,       // not a JSON object
    OtherFormat,   // "format" is not "vortan-lathe"
    NewerVersion,  // "version" is above the one this program writes
    MissingField,  // the field is absent
    WrongType,     // a number, text, list or object where another is needed
    NotPositive,   // zero or below (or too large to hold) where a length or count is needed
    NotWhole,      // a fraction where a whole number is needed
    TooLarge,      // a dial's teeth or lines above kLargestDialNumber
    UnknownUnit,   // the lead screw's unit is neither "mm" nor "tpi"
    EmptyName,     // the name is empty or only blanks
    TooManyGears,  // more than 24 single gears
    TooManyCombos, // more than 4 combination pairs
};

struct ProfileFault {
    ProfileFaultKind kind = ProfileFaultKind::None;
    QString field; // as written in the file: "geometry.module", "gears[3]", "combos[1][0]"

    bool failed() const { return kind != ProfileFaultKind::None; }
    bool operator==(const ProfileFault&) const = default;
};

inline constexpr int kProfileFormatVersion = 1;
inline constexpr int kLargestDialNumber = 9999; // teeth or lines of a thread dial

struct ProfileReading {
    LatheProfile profile; // only when fault is None
    ProfileFault fault;
};

// Reads a whole file: either every field is taken or the first fault found
// is returned and nothing of the file is.
ProfileReading readProfileJson(const QByteArray& json);

// The file of a profile, UTF-8, fields in the order above; numbers as the
// shortest text that reads back to the same double.
QByteArray writeProfileJson(const LatheProfile& profile);

// The first fault of a profile built in the program (by the editor), named as
// readProfileJson would name it: the same rules whichever way a profile comes.
ProfileFault checkProfile(const LatheProfile& profile);

} // namespace settings
