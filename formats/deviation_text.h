// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"

#include <string>

namespace formats {

// The deviation of a train from the pitch wanted, (1 - Accuracy) * 100 per
// cent, with a period decimal: five decimals, correctly rounded ("0.21475%",
// "-0.50000%"). An exact train (calc::IsExactTrain, the chart's rule) shows
// "0.00000%", never a signed zero; any other train shows the decimals it
// needs for a digit other than 0 to appear, so that it never reads as exact
// ("-0.0000002%"), unless its double deviation is 0. A deviation too large
// for a double is an overflow, as in a run.
calc::Outcome<std::string> DeviationText(double Accuracy, bool exact);

} // namespace formats
