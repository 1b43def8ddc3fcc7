// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace cli {

// A malformed command line: which option (or argument) and what was expected.
// The command stops before any calculation, with exit status 64.
class UsageError : public std::runtime_error {
public:
    UsageError(const std::string& option, const std::string& expected)
        : std::runtime_error(option + ": " + expected) {}
};

} // namespace cli
