// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <vector>

// Runs the built program as a child process and collects what it printed.
namespace cli_test {

struct ProgramResult {
    int status = -1; // exit status; -1 when the program did not exit normally
    std::string out; // standard output
    std::string err; // standard error
};

// The program VORTAN_PROGRAM with the given arguments. The environment is the
// test's own, with the variables of `environment` set on top (an empty value
// unsets the variable).
ProgramResult RunVortan(const std::vector<std::string>& arguments,
                        const std::map<std::string, std::string>& environment = {});

// The variables of a run on a home of the test's own: the settings and the
// preferences go below `home` (data/, config/), never to the user's, and no
// display is reached.
std::map<std::string, std::string> OwnHomeEnvironment(const std::string& home);

} // namespace cli_test
