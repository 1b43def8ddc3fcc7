// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversion of the two pitches to inch measure, with 25.4 millimetres to the
// inch. Every operation is checked (see checked_arithmetic.h); the first
// fault is the outcome's error.

#include "calc/outcome.h"

namespace calc {

// Carriage travel per turn of the 16 threads-per-inch lead screw, in inches.
inline constexpr double SixteenTpiLeadPitch = 0.0625;

// Lead screw pitch in millimetres -> inches per turn: mm / 25.4.
Outcome<double> LeadPitchFromMillimetres(double mm);

// Lead screw in threads per inch -> inches per turn: 1 / tpi (0 -> DivisionByZero).
Outcome<double> LeadPitchFromThreadsPerInch(double tpi);

// Pitch to cut in millimetres -> threads per inch: 1 / (p / 25.4), in this
// grouping (1.5 gives 16.93333333333333). A pitch of 0 -> DivisionByZero.
Outcome<double> TargetTpiFromMillimetres(double p);

// The real pitch in millimetres of a train cutting RealTpi threads per inch, as
// the result table shows it before rounding: (1 / RealTpi) * 25.4, in this grouping.
Outcome<double> RealPitchMillimetres(double RealTpi);

} // namespace calc
