// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"

#include <string_view>

namespace calc {

// Reads the leading number of a box text. Blanks, tabs and line feeds are
// ignored wherever they stand; then an optional sign, digits and at most one
// period as the decimal point are taken, up to the first character that cannot
// continue the number. No exponent, no prefixes. A text without a number
// (empty, "-", ".", "abc") reads as 0.
//
// The value is the correctly rounded double of the decimal read, whatever its
// length. A number too large for a double is an Overflow error; a number
// too small for one reads as zero of its sign or as a subnormal value.
// Allocates nothing.
Outcome<double> ReadLenient(std::string_view text);

} // namespace calc
