// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/fit_length.h"

#include <cmath>

namespace calc {

double FundamentalDeviationMm(double pitchMm) {
    return (15 + 11 * pitchMm) / 1000;
}

double FitLengthMm(double pitchMm, double relativeError) {
    return FundamentalDeviationMm(pitchMm) / (std::sqrt(3.0) * relativeError);
}

} // namespace calc
