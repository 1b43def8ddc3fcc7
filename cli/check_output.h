// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "calc/train_check.h"
#include "calc/workshop_answers.h"
#include "cli/option_values.h"

#include <array>
#include <string>
#include <vector>

namespace cli {

// The rule of a test in tooth units with the lathe's bounds, and the
// condition under which it applies: with the default geometry, test 1 reads
// "C + D >= B + 18".
std::string FitRuleText(int test, const calc::FitBounds& bounds);

// The tests a lathe asks for (1 to 5, and 6 to 8 where it gives their
// limits), each stated with its numbers.
struct BanjoCheck {
    calc::FitBounds bounds;
    std::vector<calc::BanjoStatement> statements;
};

// The check of one train A-B-C-D in the format chosen: the pitch it cuts in
// millimetres and threads per inch, its accuracy against the pitch wanted
// (when one was given), and each test of the lathe passed or failed with its
// rule and its statement in millimetres.
// The workshop answers of the checked train and what they were asked for.
struct CheckAnswers {
    calc::WorkshopAnswers answers;
    calc::Threading threading;
    std::optional<calc::ThreadPitch> thread; // the pitch wanted, if given
};

// The check of one train A-B-C-D in the format chosen: the pitch it cuts in
// millimetres and threads per inch, its accuracy against the pitch wanted
// (when one was given), and each test of the lathe passed or failed with its
// rule and its statement in millimetres.
// - csv: the header A,B,C,D,real_tpi,real_pitch_mm,accuracy,fit_1,...,fit_5
//   (then fit_6 to fit_8 where the lathe asks for them), then
//   fit_length_mm,dial,index_teeth (formats/workshop_fields.h; the fit length
//   empty without a pitch) and one line; accuracy empty without a pitch, each
//   fit test "passed" or "failed";
// - json: one object with those numbers (accuracy null without a pitch) and
//   "fit_tests", a list of {"test","rule","passed"}, then "statements", the
//   list of each test's statement in millimetres, in the same order, then
//   fit_length_mm, dial and index_teeth as the chart's JSON gives them;
// - table: a few lines for people; the deviation as formats::DeviationText
//   gives it (exact as calc::IsExactTrain says), the fit length, the dial's
//   advice and the indexing in the words of workshop_words.h.
std::string CheckText(const calc::ResultSlot& train, const calc::TrainCheck& check,
                      const BanjoCheck& banjo, const CheckAnswers& asked, OutputFormat format);

} // namespace cli
