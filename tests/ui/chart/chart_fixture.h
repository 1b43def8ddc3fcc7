// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"
#include "ui/chart/chart_window.h"
#include "window_fixture.h"

#include <QStringList>

class QFileDialog;

#include <array>

// The gears of a well-stocked lathe: 24 single gears and four combo pairs.
inline constexpr std::array<const char*, 32> FullGearSet{
    "20", "24",  "25", "28", "30", "32", "35", "36", "40", "44", "45",
    "48", "50",  "52", "55", "56", "60", "63", "65", "70", "72", "75",
    "80", "127", "20", "40", "30", "60", "35", "70", "45", "90"};

// A main window with its threading chart, both driven by clicks and keys.
class ChartTest : public WindowTest {
protected:
    // Each test opens the chart at its first place, on the first series: no
    // place or choice kept by an earlier one.
    void SetUp() override;

    // Opens the chart by its shortcut on the main window and returns it.
    ui::ChartWindow& openChart();
    // Types the full gear set, selects the 16 threads-per-inch lead screw and
    // opens the chart: the start of the tests on a well-stocked lathe.
    ui::ChartWindow& openChartOnFullGears();
    ui::ChartWindow& chart();
    // The chart window once opened, or nullptr.
    ui::ChartWindow* openedChart();

    // Chooses an entry of the series box by the keyboard, and waits for its chart.
    void chooseSeries(int index);
    // Chooses an entry of a box of the chart by the keyboard, and waits for the chart.
    void chooseEntry(QComboBox* box, int index);
    // Waits for a chart worked out off the window's thread, if any, to be shown.
    void waitForChart();
    // The row of the thread so designated; fails the test and gives -1 when none.
    int rowOf(const char* designation);
    // Clicks the first cell of that row and gives the row; fails the test and
    // gives -1, clicking nothing, when there is none.
    int clickRowOf(const char* designation);
    // The seven texts of a chart row, left to right.
    QStringList chartRow(int row);
    // Replaces the text of a box of the chart by key presses.
    void typeText(QLineEdit* box, const QString& text);
    // A click on a cell of the chart table.
    void clickCell(int row, int column);
    // A double click on it, with the press and release that come before.
    void doubleClickCell(int row, int column);
    // The file dialog of that name below `owner` that is shown (not one closed
    // before and deleted later); fails the test and gives nullptr when none is.
    QFileDialog* shownFileDialog(const QWidget& owner, const char* name);
    // Types `fileName` into the toolkit's own file dialog and clicks its Save
    // button: the dialog closes and a message box says `savedMessage`, which is
    // then closed. False, failing the test, when the dialog is not the toolkit's.
    bool saveInDialog(QFileDialog* dialog, const QString& fileName, const QString& savedMessage);
    // The main window's gears and lead screw, as the chart reads them.
    calc::GearTable windowGears();
    // Selects the fixed 16 threads-per-inch lead screw, as the start-up restore does.
    void selectSixteenTpi();
};
