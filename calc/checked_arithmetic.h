// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Floating-point operations of a calculation run. Each one either gives its
// ordinary IEEE double result or stops the run with a RunError:
//   - a division whose divisor is zero (0/0 included): DivisionByZero;
//   - a result that is NaN: InvalidOperation;
//   - a result that is infinite: Overflow.
// Underflow to zero or to a subnormal number is not an error.

#include "calc/run_error.h"

#include <cmath>

namespace calc {

// Throws the error that matches a non-finite result (NaN or an infinity).
[[noreturn]] void failNonFinite(double result);
[[noreturn]] void failDivisionByZero();

inline double checkedResult(double result) {
    if (!std::isfinite(result)) [[unlikely]] {
        failNonFinite(result);
    }
    return result;
}

inline double checkedAdd(double a, double b) {
    return checkedResult(a + b);
}
inline double checkedSub(double a, double b) {
    return checkedResult(a - b);
}
inline double checkedMul(double a, double b) {
    return checkedResult(a * b);
}

inline double checkedDiv(double a, double b) {
    if (b == 0) [[unlikely]] {
        failDivisionByZero();
    }
    return checkedResult(a / b);
}

} // namespace calc
