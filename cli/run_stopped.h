// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"
#include "calc/run_error.h"

#include <utility>

namespace cli {

// A calculation stopped on a fault: the command prints nothing on standard
// output and ends with the run error's status and the kind's name.
struct RunStopped {
    calc::ErrorKind kind;
};

// The outcome's value; its error stops the command.
template <typename T> T ValueOrStop(calc::Outcome<T> outcome) {
    if (!outcome) {
        throw RunStopped{outcome.error()};
    }
    return *std::move(outcome);
}

} // namespace cli
