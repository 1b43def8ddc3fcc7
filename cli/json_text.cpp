// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/json_text.h"

#include <array>
#include <cstdio>

namespace cli {

std::string JsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                std::array<char, 8> escaped{};
                std::snprintf(escaped.data(), escaped.size(), "\\u%04x",
                              static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += escaped.data();
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string JsonObject(const std::vector<std::pair<std::string, std::string>>& members) {
    std::string out = "{";
    for (std::size_t i = 0; i < members.size(); ++i) {
        out += (i == 0 ? "" : ",") + JsonString(members[i].first) + ":" + members[i].second;
    }
    return out + "}";
}

std::string JsonList(const std::vector<std::string>& values) {
    if (values.empty()) {
        return "[]";
    }
    std::string out = "[\n";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += "  " + values[i] + (i + 1 < values.size() ? ",\n" : "\n");
    }
    return out + "]";
}

} // namespace cli
