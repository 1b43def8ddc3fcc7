// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/number_text.h"

#include <array>
#include <charconv>

namespace formats {

std::string ShortestText(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

std::string FixedText(double value, int decimals) {
    // Room for any double written in full (up to 309 integer digits) and
    // the decimals the callers ask for.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(buffer.data(), result.ptr);
}

std::string WithoutTrailingZeros(std::string fixed) {
    if (fixed.find('.') == std::string::npos) {
        return fixed;
    }
    fixed.erase(fixed.find_last_not_of('0') + 1);
    if (fixed.back() == '.') {
        fixed.pop_back();
    }
    return fixed;
}

} // namespace formats
