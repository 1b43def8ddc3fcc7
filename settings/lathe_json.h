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

#include "settings/lathe_faults.h"
#include "settings/lathe_profile.h"

#include <QByteArray>
#include <QString>

namespace settings {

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
