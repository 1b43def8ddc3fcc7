// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments.h"
#include "cli/settings_source.h"

#include <QString>
#include <string>

// The four commands. Each reads its options first (UsageError), then its
// inputs and the calculation (RunStopped, SettingsUnavailable,
// LatheUnavailable), and returns the whole text to print only when
// everything succeeded.
namespace cli {

OptionSet TrainsOptions();
std::string RunTrains(const Arguments& arguments, const SettingsSource& source);

OptionSet ChartOptions();
std::string RunChart(const Arguments& arguments, const SettingsSource& source);

OptionSet CheckOptions();
std::string RunCheck(const Arguments& arguments, const SettingsSource& source);

// The lathe profiles: listed, one imported from a JSON file, one exported.
OptionSet LathesOptions();
std::string RunLathes(const Arguments& arguments, const SettingsSource& source);

} // namespace cli
