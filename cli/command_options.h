// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/arguments.h"
#include "cli/option_values.h"

#include <string>

// Option readings that every command shares.
namespace cli {

// --format, table when it is not given. Throws UsageError.
OutputFormat FormatOf(const Arguments& arguments);

// The value of an option that must be given. Throws UsageError naming the
// option and what it expects.
std::string RequiredValue(const Arguments& arguments, const std::string& name,
                          const std::string& expected);

// Throws UsageError when plain arguments were given to a command that takes none.
void RefusePlainArguments(const Arguments& arguments);

} // namespace cli
