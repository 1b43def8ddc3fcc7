// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The workshop answers as the fields of the chart's and the check's CSV and
// JSON, and the fit length as the window and the table show its number.

#include "calc/chart.h"
#include "calc/workshop_answers.h"

#include <string>

namespace formats {

// real_pitch_mm: the shortest text of the answers' realPitchMm (the exact
// lead cut, as the nearest double).
std::string RealPitchMmField(const calc::WorkshopAnswers& answers);

// deviation_percent: (1 - Accuracy) * 100 as its shortest text, as the
// deviation text rounds it; "0" for an exact train.
std::string DeviationPercentField(const calc::ResultSlot& train, bool exact);

// "exact", "0.1%", "1%" or "none".
std::string MarkField(calc::ChartMark mark);

// fit_length_mm: "any" for an exact train, else the shortest text of the
// length; empty when there is no length (no wanted pitch).
std::string FitLengthField(const calc::WorkshopAnswers& answers);

// dial: "any" when the half nut may close at any moment, else the whole
// number j of "every j-th line"; empty without a dial.
std::string DialField(const calc::WorkshopAnswers& answers);

// index_teeth: A / N, empty when N is 1 or does not divide A.
std::string IndexTeethField(const calc::WorkshopAnswers& answers);

// The fit length as shown: one decimal below 100 mm, whole millimetres from
// 100 up, correctly rounded ("18.2", "2.3", "145").
std::string FitLengthNumber(double millimetres);

} // namespace formats
