#pragma once

#include "calc/result_list.h"
#include "cli/option_values.h"

#include <string>
#include <vector>

namespace cli {

// A list of trains in the format chosen, in the order given:
// - csv: the header A,B,C,D,accuracy,real_tpi and one line per train;
// - json: a list of objects with those keys;
// - table: numbered rows with the deviation in per cent (1 - accuracy) and the
//   real pitch in threads per inch and in millimetres, to five decimals.
// Every number of csv and json is the shortest text that reads back as the
// same double.
std::string TrainsText(const std::vector<calc::ResultSlot>& trains, OutputFormat format);

// The deviation of a train from the pitch wanted, as the window's table shows
// it: (1 - accuracy) in per cent with five decimals ("0.21475%", "0.00000%"
// also for a deviation just below zero).
std::string DeviationText(double accuracy);

// A real pitch for people: five decimals ("0.25000"). The csv and json
// formats give the exact values.
std::string PitchText(double value);

} // namespace cli
