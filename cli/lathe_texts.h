// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/lathe_json.h"
#include "settings/lathe_store.h"

#include <string>

// The command line's English for what went wrong with a lathe file or profile.
namespace cli {

// Why an imported file was refused, naming its field: "\"geometry.module\"
// must be a number above zero".
std::string ProfileFaultText(const settings::ProfileFault& fault);

// What was found on the lathes file: "it is damaged".
std::string LatheStoreFaultText(settings::LatheStoreFault fault);

} // namespace cli
