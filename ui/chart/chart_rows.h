// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"
#include "calc/outcome.h"
#include "ui/texts/chart_texts.h"

#include <QString>

#include <array>

namespace ui {

// The texts of a chart row as the window shows them: designation, pitch,
// train, deviation, real pitch, other trains, mark, then the workshop
// answers: fit length, thread-dial advice (empty without a dial), indexing
// (empty for one start). The printed pages show the first seven in columns
// and the answers on a line under them.
inline constexpr int ChartColumnCount = 10;
inline constexpr int PrintedColumnCount = 7;
inline constexpr int FitColumn = 7, DialColumn = 8, IndexColumn = 9;
using ChartRowTexts = std::array<QString, ChartColumnCount>;

ChartRowTexts RowTexts(const calc::ChartRow& row, const ChartTexts& texts,
                       const calc::Threading& threading = {});
ChartRowTexts ColumnHeadings(const ChartTexts& texts);

// The width of each printed column, in twips, left to right; together they
// fill the sheet between its margins.
inline constexpr std::array<int, PrintedColumnCount> PrintedColumnWidths{2160, 1200, 1980, 1200,
                                                                         1500, 900,  1320};

// "good for 18.2 mm", "any length" for an exact train; empty without a length.
QString FitText(const calc::WorkshopAnswers& answers, const ChartTexts& texts);
// The dial's advice, with the safer way added where more than a turn of the
// dial passes between catches; empty without advice.
QString DialText(const calc::WorkshopAnswers& answers, const calc::ThreadDial& dial,
                 const ChartTexts& texts);
// With more than one start: turn gear A by A / N teeth, or advance the top
// slide by one pitch (millimetres, or 1/tpi inch); empty for one start.
QString IndexText(const calc::WorkshopAnswers& answers, const calc::ThreadPitch& thread, int starts,
                  const ChartTexts& texts);

// "40-127-35-80"; a two-gear train (B = C = 0) as "40-any-80" in the language.
QString TrainText(const calc::ResultSlot& train, const ChartTexts& texts);

// A pitch with its unit word: "1.25 mm", "20 tpi".
QString PitchText(double pitch, calc::PitchUnit unit, const ChartTexts& texts);

// The pitch that a train really cuts, in the unit of the row: the command
// line's formats::RealPitchText (five decimals, correctly rounded, so an
// exact 16 threads per inch whose last bit falls short shows as 16, not
// 15.99999) without its trailing zeros, in the user's locale. The error of a
// millimetre pitch beyond the range of a double.
calc::Outcome<QString> RealPitchText(double RealTpi, calc::PitchUnit unit, const ChartTexts& texts);

// The command line's formats::DeviationText in the user's locale: an exact
// train (calc::IsExactTrain) shows 0.00000%, never a signed zero, any other
// the decimals it needs. A deviation too large for a double is an overflow.
calc::Outcome<QString> DeviationText(double Accuracy, bool exact);

} // namespace ui
