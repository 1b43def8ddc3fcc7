#pragma once

#include "calc/train_check.h"
#include "cli/option_values.h"

#include <array>
#include <string>

namespace cli {

// The rule of each of the five fit tests, in the filter's order, with the
// condition under which the test applies.
extern const std::array<const char*, calc::FitTestCount> kFitRules;

// The check of one train A-B-C-D in the format chosen: the pitch it cuts in
// millimetres and threads per inch, its accuracy against the pitch wanted
// (when one was given), and each fit test passed or failed with its rule.
// - csv: the header A,B,C,D,real_tpi,real_pitch_mm,accuracy,fit_1,...,fit_5 and
//   one line; accuracy empty without a pitch, each fit test "passed" or "failed";
// - json: one object with those numbers (accuracy null without a pitch) and
//   "fit_tests", a list of {"test","rule","passed"};
// - table: a few lines for people.
std::string CheckText(const calc::ResultSlot& train, const calc::TrainCheck& check,
                      OutputFormat format);

} // namespace cli
