// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A value of the engine's interface, or the kind of error that stopped its
// work: the engine's errors reach its callers as values.

#include "calc/run_error.h"

#include <utility>
#include <variant>

namespace calc {

template <typename T> class Outcome {
public:
    Outcome(T value) : state_(std::move(value)) {}
    Outcome(ErrorKind error) : state_(error) {}

    bool has_value() const noexcept { return std::holds_alternative<T>(state_); }
    explicit operator bool() const noexcept { return has_value(); }

    // Only when has_value().
    const T& operator*() const& noexcept { return *std::get_if<T>(&state_); }
    T&& operator*() && noexcept { return std::move(*std::get_if<T>(&state_)); }
    const T* operator->() const noexcept { return std::get_if<T>(&state_); }
    // Only when !has_value().
    ErrorKind error() const noexcept { return *std::get_if<ErrorKind>(&state_); }

    // The value, or RunError for the engine's own checked steps, which stop
    // a run by unwinding.
    const T& value() const& {
        if (!has_value()) {
            throw RunError(error());
        }
        return **this;
    }

private:
    std::variant<T, ErrorKind> state_;
};

// Runs a checked step of the engine and returns what it gives or the kind of
// error that stopped it.
template <typename Step> auto OutcomeOf(Step&& step) -> Outcome<decltype(step())> {
    try {
        return step();
    } catch (const RunError& error) {
        return error.kind();
    }
}

} // namespace calc
