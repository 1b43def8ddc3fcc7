// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/lathe_profile.h"

#include <QString>
#include <stdexcept>
#include <string>

// The lathe profiles as the commands use them: one found by name
// (settings/lathe_machine.h gives its parts as the calculation takes them).
namespace cli {

// A command could not have the lathe profile it needs, or could not do what
// it was asked with one: the message and the exit status to end with.
class LatheUnavailable : public std::runtime_error {
public:
    LatheUnavailable(const std::string& message, int status)
        : std::runtime_error(message), status_(status) {}
    int status() const { return status_; }

private:
    int status_;
};

// The profile of that exact name in the lathes file at path, read only.
// Throws LatheUnavailable (exit 66) naming the profile when there is none,
// or saying what is wrong with the file.
settings::LatheProfile LoadLathe(const std::string& name, const QString& path);

} // namespace cli
