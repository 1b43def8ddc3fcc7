// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QSplitter;
class QTableView;
class QWidget;

namespace settings {
class Preferences;
}

namespace ui {

// The chart's size as designed, on a screen with room for it.
inline constexpr QSize ChartDesignSize{1120, 640};

// Room left around the window for the window manager's frame and title bar,
// which are not known before the window is first shown.
inline constexpr QMargins ChartFrameAllowance{8, 32, 8, 8};

// Where the chart opens: the design size, made smaller to fit the screen's
// available area with its frame, but never below its minimum; centred on
// `near` (the main window) and moved wholly into the available area where
// it fits.
QRect ChartPlacement(QSize minimum, QRect near, QRect available);

// Puts the window where it was last closed and the splitter where it was
// left, when the preferences hold them; a remembered place no longer on a
// screen is brought back onto it. Else the window goes to ChartPlacement
// beside the main window. Returns whether a remembered place was used.
bool RestoreChartGeometry(QWidget& window, QSplitter& splitter, const QWidget& mainWindow,
                          const settings::Preferences& preferences);

// Keeps the window's geometry and the splitter's place for the next opening.
void RememberChartGeometry(const QWidget& window, const QSplitter& splitter,
                           settings::Preferences& preferences);

// Moves the splitter so that the table on its left shows all its columns,
// as far as the widgets on its right keep their minimum width; the window
// grows first where its columns need more and the screen has room.
void GiveTableItsWidth(QWidget& window, QSplitter& splitter, const QTableView& table);

} // namespace ui
