// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Pieces of JSON text (RFC 8259). Values are passed as ready JSON texts.
namespace cli {

// A JSON string: the text in double quotes, with quotes, backslashes and
// control characters escaped.
std::string JsonString(std::string_view text);

// {"key":value,...} on one line, members in the order given.
std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members);

// A list of values, one per line ("[\n  a,\n  b\n]"); "[]" when empty.
std::string JsonList(const std::vector<std::string>& values);

} // namespace cli
