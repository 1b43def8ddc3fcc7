// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/run_error.h"

namespace calc {

const char* ErrorKindName(ErrorKind kind) noexcept {
    switch (kind) {
    case ErrorKind::TypeMismatch:
        return "Type mismatch";
    case ErrorKind::DivisionByZero:
        return "Division by zero";
    case ErrorKind::Overflow:
        return "Overflow";
    case ErrorKind::InvalidOperation:
        return "Invalid operation";
    }
    return "Unknown error";
}

const char* RunError::what() const noexcept {
    return ErrorKindName(kind_);
}

} // namespace calc
