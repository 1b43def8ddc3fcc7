// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/checked_arithmetic.h"

namespace calc {

// The threads per inch that the train A-B-C-D cuts: ratio (C / D) * (A / B),
// travel ratio * LeadPitchInch, RealTpi 1 / travel, each operation checked and
// done in this order.
inline double RealTpiOfTrain(double A, double B, double C, double D, double LeadPitchInch) {
    const double secondMesh = checkedDiv(C, D);
    const double firstMesh = checkedDiv(A, B);
    const double ratio = checkedMul(secondMesh, firstMesh);
    const double travel = checkedMul(ratio, LeadPitchInch);
    return checkedDiv(1.0, travel);
}

} // namespace calc
