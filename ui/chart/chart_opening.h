// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace ui {

class MainWindowLink;

// Makes the main window's ways into the chart open the threading chart: made
// the first time, worked out afresh at each opening, shown in front. The
// main window's closing then first asks about a lathe edited and not saved.
void OfferChart(MainWindowLink& main);

} // namespace ui
