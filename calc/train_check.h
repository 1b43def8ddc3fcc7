// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One train typed in by the user: the pitch it cuts and the five fit tests.

#include "calc/fit_filter.h"
#include "calc/run_error.h"

#include <array>
#include <optional>

namespace calc {

struct TrainCheck {
    std::optional<ErrorKind> error;
    // Threads per inch the train cuts on this lead screw (the search's arithmetic).
    double RealTpi = 0;
    double RealPitchMm = 0;         // RealPitchMillimetres(RealTpi)
    std::optional<double> Accuracy; // RealTpi / TargetTpi when a target pitch is given
    // The five fit tests of the fit filter (PassesFitTest 1 to 5), in the filter's order.
    std::array<bool, FitTestCount> fitPassed{};
};

// Works out, in this order and checked: RealTpi (RealTpiOfTrain; a two-gear
// train, B = C = 0, as the ratio 1 * (A / D), as if the idler were D), the
// real pitch in millimetres, each fit test 1 to 5 (each one on its own), and
// Accuracy. The first fault sets error; what was worked out before it stays.
TrainCheck CheckTrain(double A, double B, double C, double D, double LeadPitchInch,
                      std::optional<double> TargetTpi);

} // namespace calc
