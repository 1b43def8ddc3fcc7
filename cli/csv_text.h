#pragma once

#include <string>
#include <vector>

namespace cli {

// One CSV line (RFC 4180) ended by a line feed: fields separated by commas; a
// field holding a comma, a double quote or a line break is put in double
// quotes, with its double quotes doubled.
std::string CsvLine(const std::vector<std::string>& fields);

} // namespace cli
