#pragma once

#include <string>

namespace cli {

// The shortest decimal text that reads back as the same double (std::to_chars
// without a precision: 25.4 -> "25.4", 127 -> "127", 1e-07 -> "1e-07").
// Independent of the locale.
std::string ShortestText(double value);

// The value with exactly `decimals` digits after a period (2.5, 3 -> "2.500").
// Independent of the locale.
std::string FixedText(double value, int decimals);

} // namespace cli
