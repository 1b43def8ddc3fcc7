// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"
#include "calc/thread_series.h"

namespace calc {

// The lathe's lead screw as the user gives it: a pitch in millimetres, or a
// number of threads per inch (the fixed 16 threads-per-inch screw is {16,
// ThreadsPerInch}). The exact answers read the number as given; the search
// works on its LeadPitchInch.
struct LeadScrew {
    double pitch;
    PitchUnit unit;
};

// Inches of travel per turn: LeadPitchFromMillimetres or
// LeadPitchFromThreadsPerInch (checked). 16 threads per inch give
// SixteenTpiLeadPitch exactly.
Outcome<double> LeadPitchInchOf(const LeadScrew& lead);

} // namespace calc
