// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/checked_arithmetic.h"

namespace calc {

void failNonFinite(double result) {
    throw RunError(std::isnan(result) ? ErrorKind::InvalidOperation : ErrorKind::Overflow);
}

void failDivisionByZero() {
    throw RunError(ErrorKind::DivisionByZero);
}

} // namespace calc
