// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace formats {

// One CSV line (RFC 4180) ended by a line feed: fields separated by commas; a
// field holding a comma, a double quote or a line break is put in double
// quotes, with its double quotes doubled. Every CSV text of the program, the
// window's export and the command line's output, is made of these lines.
std::string CsvLine(const std::vector<std::string>& fields);

} // namespace formats
