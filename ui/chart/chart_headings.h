// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/texts/chart_texts.h"

#include <QTableWidget>

namespace ui {

// The chart table's headings in the texts' language, as the window words
// them (ChartTexts::tableHeadings, some on two lines), each keeping its whole
// text in FullHeadingRole for the copy. Their tooltips explain the sign of
// the deviation, the other trains and each mark, and give the whole heading
// where the one shown is shortened.
void ShowChartHeadings(QTableWidget& table, const ChartTexts& texts);

} // namespace ui
