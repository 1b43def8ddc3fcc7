// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/settings_source.h"

#include <QByteArray>
#include <QString>
#include <map>
#include <string>

// Settings files for the tests, made by the program's own settings code.
namespace cli_test {

// Creates the settings file at path (and its folder) holding the window's
// initial record with the given fields changed ({"LST", "2"}, ...). Fails the
// current test when the file could not be made.
void MakeSettingsFile(const QString& path, const std::map<std::string, QString>& fields);

// The settings file at path, with the window's initial record for a file that
// does not exist, and Lathes.db beside it, as the program hands them to the
// command line.
cli::SettingsSource WindowSettings(const QString& path);

} // namespace cli_test
