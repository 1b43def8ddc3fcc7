// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <exception>

namespace calc {

// The kinds of error that stop a calculation run.
enum class ErrorKind { TypeMismatch, DivisionByZero, Overflow, InvalidOperation };

// English name of an error kind ("Division by zero", ...).
const char* ErrorKindName(ErrorKind kind) noexcept;

// Thrown to stop a run. Holds only its kind: no message text of its own to allocate.
class RunError : public std::exception {
public:
    explicit RunError(ErrorKind kind) noexcept : kind_(kind) {}
    ErrorKind kind() const noexcept { return kind_; }
    const char* what() const noexcept override;

private:
    ErrorKind kind_;
};

} // namespace calc
