// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"

#include <string>

namespace cli {

// What a test asks, in the command line's English: "B clears the lead screw's shaft".
const char* BanjoTestName(int test);

// The test with the lathe's own numbers: "B clears the lead screw's shaft:
// 36 mm ≥ 34.5 mm", the sign the one that holds; "... : not tested" where the
// test does not apply to the train.
std::string BanjoStatementText(const calc::BanjoStatement& statement);

// Millimetres to at most three decimals, without trailing zeros: "34.5".
std::string MillimetreText(double mm);

} // namespace cli
