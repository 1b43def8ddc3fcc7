// SPDX-License-Identifier: GPL-3.0-or-later
#include "chart_fixture.h"
#include "long_wait.h"

#include "settings/preferences.h"
#include "ui/chart/chart_inputs.h"
#include "ui/window/main_window_link.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

// Drives the chart window as a user does, by key presses and mouse clicks, and reads back what it
// shows. The kept geometry, splitter, series and own pitches are cleared before the base set-up
// runs, so that nothing started there can still read them. A test opens the chart first; the other
// helpers reach it through chart(), which needs an open window. Choosing an entry also waits for
// the chart to be worked out, so the rows read next belong to that choice.
void ChartTest::SetUp() {
    settings::Preferences preferences;
    preferences.setValue(settings::preference::ChartGeometry, QVariant());
    preferences.setValue(settings::preference::ChartSplitter, QVariant());
    // And with the first series, the own list empty.
    preferences.setValue(settings::preference::ChartSeries, QVariant());
    preferences.setValue(settings::preference::ChartOwnPitches, QVariant());
    WindowTest::SetUp();
}

ui::ChartWindow& ChartTest::openChart() {
    QTest::keyClick(&window(), Qt::Key_T, Qt::ControlModifier);
    ui::ChartWindow* chartWindow = openedChart();
    if (!chartWindow) {
        ADD_FAILURE() << "the shortcut opened no chart";
        // The failure is already recorded. Opening the chart through the link gives the caller a
        // window, so the rest of the test can still run.
        window().link().openChart();
        chartWindow = openedChart();
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(chartWindow, LongWaitMilliseconds));
    return *chartWindow;
}

ui::ChartWindow& ChartTest::openChartOnFullGears() {
    typeGearList(FullGearSet);
    selectSixteenTpi();
    return openChart();
}

ui::ChartWindow& ChartTest::chart() {
    // Looked up anew on each call and dereferenced directly, so openChart must have come first.
    return *openedChart();
}

ui::ChartWindow* ChartTest::openedChart() {
    return window().findChild<ui::ChartWindow*>(QStringLiteral("ChartWindow"));
}

void ChartTest::chooseSeries(int index) {
    chooseEntry(chart().series, index);
}

void ChartTest::chooseEntry(QComboBox* box, int index) {
    box->setFocus();
    // Home gives a known start whatever was chosen before; index 2 is then Home, Down, Down.
    QTest::keyClick(box, Qt::Key_Home);
    for (int i = 0; i < index; ++i) {
        QTest::keyClick(box, Qt::Key_Down);
    }
    // An ASSERT leaves only this helper, not the test that called it; the wait below is then
    // skipped.
    ASSERT_EQ(box->currentIndex(), index);
    waitForChart();
}

void ChartTest::waitForChart() {
    QElapsedTimer waited;
    waited.start();
    while (chart().chartRunning() && waited.elapsed() < LongWaitMilliseconds) {
        // qWait runs the event loop, through which a result from another thread can reach the
        // window; a plain sleep would block it.
        QTest::qWait(5);
    }
    ASSERT_FALSE(chart().chartRunning()) << "the chart did not end";
}

int ChartTest::rowOf(const char* designation) {
    const std::vector<calc::ChartRow>& rows = chart().rows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].thread.designation == designation) {
            return static_cast<int>(r);
        }
    }
    ADD_FAILURE() << "no row " << designation;
    return -1;
}

int ChartTest::clickRowOf(const char* designation) {
    const int row = rowOf(designation);
    if (row >= 0) {
        clickCell(row, 0);
    }
    return row;
}

QStringList ChartTest::chartRow(int row) {
    QStringList texts;
    const QTableWidget* table = chart().table;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(row, c);
        // A cell without an item gives an empty text, so that an index into the list stays the
        // column number.
        texts << (item ? item->text() : QString());
    }
    return texts;
}

void ChartTest::typeText(QLineEdit* box, const QString& text) {
    type(box, text);
}

void ChartTest::clickCell(int row, int column) {
    QTableWidget* table = chart().table;
    // Scrolled first, because visualItemRect gives viewport coordinates and a cell out of sight
    // lies outside the area that is clicked.
    table->scrollToItem(table->item(row, column));
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
}

void ChartTest::doubleClickCell(int row, int column) {
    QTableWidget* table = chart().table;
    table->scrollToItem(table->item(row, column));
    const QPoint at = table->visualItemRect(table->item(row, column)).center();
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(table->viewport(), Qt::LeftButton, {}, at);
}

QFileDialog* ChartTest::shownFileDialog(const QWidget& owner, const char* name) {
    QFileDialog* dialog = nullptr;
    for (QFileDialog* d : owner.findChildren<QFileDialog*>(name)) {
        // A hidden dialog leaves the earlier find in place; of several shown, the last one wins.
        dialog = d->isVisible() ? d : dialog;
    }
    if (dialog == nullptr) {
        ADD_FAILURE() << "no file dialog " << name;
    }
    return dialog;
}

bool ChartTest::saveInDialog(QFileDialog* dialog, const QString& fileName,
                             const QString& savedMessage) {
    auto* nameBox = dialog->findChild<QLineEdit*>("fileNameEdit");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    if (nameBox == nullptr || buttons == nullptr) {
        ADD_FAILURE() << "not the toolkit's own dialog";
        return false;
    }
    typeText(nameBox, fileName);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Save), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    QMessageBox* box = openMessage();
    EXPECT_NE(box, nullptr);
    if (box != nullptr) {
        EXPECT_EQ(box->text(), savedMessage);
        takeMessage();
    }
    // True says only that the dialog could be driven: a missing or different message is recorded
    // by the EXPECTs above and still ends here.
    return true;
}

calc::GearTable ChartTest::windowGears() {
    // The gear boxes must hold a readable list, as the outcome is dereferenced directly.
    return *window().link().readGears();
}

void ChartTest::selectSixteenTpi() {
    window().tpi->select();
    ASSERT_TRUE(window().tpi->value());
}
