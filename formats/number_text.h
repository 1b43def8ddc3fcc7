// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// Numbers as texts with a period decimal, independent of the locale.
namespace formats {

// The shortest decimal text that reads back as the same double (std::to_chars
// without a precision: 25.4 -> "25.4", 127 -> "127", 1e-07 -> "1e-07").
std::string ShortestText(double value);

// The value with exactly `decimals` digits after a period, correctly rounded
// from the double's exact value (2.5, 3 -> "2.500"; 12.345675, whose double
// lies just below, 5 -> "12.34567").
std::string FixedText(double value, int decimals);

// A fixed text without the zeros that end its fraction, and without the
// period when nothing follows it ("1.25000" -> "1.25", "16.00000" -> "16").
std::string WithoutTrailingZeros(std::string fixed);

} // namespace formats
