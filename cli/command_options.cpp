// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_options.h"

#include "cli/usage_error.h"

namespace cli {

OutputFormat FormatOf(const Arguments& arguments) {
    const auto format = arguments.value("format");
    return format ? ReadFormat(*format, "--format") : OutputFormat::Table;
}

std::string RequiredValue(const Arguments& arguments, const std::string& name,
                          const std::string& expected) {
    const auto value = arguments.value(name);
    if (!value) {
        throw UsageError("--" + name, "missing; expected " + expected);
    }
    return *value;
}

void RefusePlainArguments(const Arguments& arguments) {
    if (!arguments.plain().empty()) {
        throw UsageError(arguments.plain().front(),
                         "unexpected argument; expected options only (see vortan --help)");
    }
}

} // namespace cli
