// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Vortan;

namespace ui {

// The result rows shown (rows 1 to 9 that hold a train), under the column
// headings as the window shows them, as tab-separated text.
QString ShownResultRowsText(const Vortan& window);

// Ctrl+C on the main window copies the rows shown; in a result box with text
// selected it copies that text, as a box does.
void AddResultCopy(Vortan& window);

// The +/- % heading's tooltip, which tells the sign of the deviation, in the
// window's language.
void AddDeviationTip(Vortan& window);

} // namespace ui
