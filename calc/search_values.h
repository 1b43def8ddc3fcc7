// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/checked_arithmetic.h"

namespace calc {

// The band ends around TargetTpi, checked: TargetTpi * 0.99 and TargetTpi * 1.01.
inline double LowBoundOf(double TargetTpi) {
    return checkedMul(TargetTpi, 0.99);
}
inline double HighBoundOf(double TargetTpi) {
    return checkedMul(TargetTpi, 1.01);
}

// The scalar values that a search reads: the lead, the target and its band.
struct SearchValues {
    double LeadPitchInch;
    double TargetTpi;
    double LowBound;
    double HighBound;
};

// The values of a search for TargetTpi, the band worked out in this order:
// LowBound, then HighBound (the first fault stops there).
inline SearchValues SearchValuesOf(double LeadPitchInch, double TargetTpi) {
    const double low = LowBoundOf(TargetTpi);
    return SearchValues{LeadPitchInch, TargetTpi, low, HighBoundOf(TargetTpi)};
}

} // namespace calc
