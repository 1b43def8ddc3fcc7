// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/settings_source.h"

#include <QString>
#include <string>
#include <vector>

// The command line of the program: vortan trains, vortan chart, vortan check,
// vortan lathes. It runs without a display and without a QApplication, and
// never writes the settings file; only vortan lathes --import writes the
// lathes file.
namespace cli {

// Exit statuses.
inline constexpr int ExitSuccess = 0;
inline constexpr int ExitRunError = 2;     // the calculation stopped on a fault
inline constexpr int ExitUsage = 64;       // a malformed command line
inline constexpr int ExitDataRefused = 65; // an imported file was refused
inline constexpr int ExitSettingsUnavailable =
    66;                                          // a settings, lathes or input file cannot be read
inline constexpr int ExitCannotWrite = 73;       // the lathes file cannot be written
inline constexpr int ExitOutputFailed = 74;      // standard output could not be written
inline constexpr int ExitWindowUnavailable = 69; // the window's library could not be loaded

// True when argv[1] names a command: trains, chart, check or lathes.
bool IsCommand(int argc, char** argv);

// Runs the command of argv[1] on the user's settings file, with the window's
// initial record for a file that does not exist yet: its text on standard
// output, or one line on standard error and nothing on standard output.
// Returns the exit status.
int Run(int argc, char** argv, const settings::Record& initialRecord);

// The same on plain values: words[0] is the command, source where the
// settings that the options leave out come from. out receives the text to print (empty on
// any error), err the error line. A "--help" among the words gives UsageText().
int RunCommand(const std::vector<std::string>& words, const SettingsSource& source,
               std::string& out, std::string& err);

// The line that refuses a word given where a command or the window's options
// belong: vortan: unknown command "trian"; expected trains, chart, ...
std::string UnknownCommandText(const std::string& word);

// A short description of the commands, for vortan --help.
std::string UsageText();

} // namespace cli
