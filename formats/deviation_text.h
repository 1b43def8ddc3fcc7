// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"

#include <string>

namespace formats {

// The deviation of a train from the pitch wanted, (1 - Accuracy) * 100 per
// cent, with a period decimal: five decimals, correctly rounded ("0.21475%",
// "-0.50000%"). A train that the chart calls exact (|1 - Accuracy| <=
// calc::ExactDeviation) shows "0.00000%", never a signed zero; any other
// train shows the decimals it needs for a digit other than 0 to appear, so
// that it never reads as exact ("-0.0000002%"). A deviation too large for a
// double is an overflow, as in a run.
calc::Outcome<std::string> DeviationText(double Accuracy);

} // namespace formats
