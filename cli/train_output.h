// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"
#include "cli/option_values.h"

#include <functional>
#include <string>
#include <vector>

namespace cli {

// A list of trains in the format chosen, in the order given:
// - csv: the header A,B,C,D,accuracy,real_tpi and one line per train;
// - json: a list of objects with those keys;
// - table: numbered rows with the deviation in per cent
//   (formats::DeviationText) and the real pitch in threads per inch and in
//   millimetres (formats::RealPitchText).
// Every number of csv and json is the shortest text that reads back as the
// same double.
// isExact tells the table which trains are exact (calc::IsExactTrain).
std::string TrainsText(const std::vector<calc::ResultSlot>& trains,
                       const std::function<bool(const calc::ResultSlot&)>& isExact,
                       OutputFormat format);

} // namespace cli
