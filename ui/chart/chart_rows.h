#pragma once

#include "calc/chart.h"
#include "calc/outcome.h"
#include "ui/texts/chart_texts.h"

#include <QString>

#include <array>

namespace ui {

// The seven texts of a chart row as the window and the printed pages show
// them: designation, pitch, train, deviation, real pitch, other trains, mark.
inline constexpr int ChartColumnCount = 7;
using ChartRowTexts = std::array<QString, ChartColumnCount>;

ChartRowTexts RowTexts(const calc::ChartRow& row, const ChartTexts& texts);
ChartRowTexts ColumnHeadings(const ChartTexts& texts);

// The width of each column on the printed pages, in twips, left to right;
// together they fill the sheet between its margins.
inline constexpr std::array<int, ChartColumnCount> PrintedColumnWidths{2160, 1200, 1980, 1200,
                                                                       1500, 900,  1320};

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
