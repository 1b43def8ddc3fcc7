// The chart by the keyboard: Enter sends the current row, Ctrl+C copies the
// selected rows under their headings; the headings explain themselves.

#include "chart_fixture.h"

#include "ui/chart/table_keys.h"
#include "ui/chart/train_list_panel.h"
#include "ui/texts/chart_texts.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QTest>

namespace {

// Checks the chart's keys and heading tips on an open chart. Enter on a clicked row must fill the
// main window's pitch, and Ctrl+C must put tab-separated lines on the clipboard. The expected copy
// is rebuilt from the table's own items, so one helper serves both the chart table and the train
// list. The number here is the place of the series in the series box.
constexpr int Unc = 2;

// The visible headings, then the rows, as the copy gives them.
QString copiedText(const QTableWidget& table, const std::vector<int>& rows) {
    QStringList lines;
    QStringList cells;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (!table.isColumnHidden(c)) {
            // A heading shown shortened or on two lines is copied whole.
            const QTableWidgetItem* heading = table.horizontalHeaderItem(c);
            const QVariant whole = heading->data(ui::FullHeadingRole);
            cells << (whole.isValid() ? whole.toString() : heading->text());
        }
    }
    lines << cells.join(u'\t');
    for (const int r : rows) {
        cells.clear();
        for (int c = 0; c < table.columnCount(); ++c) {
            // The same columns are left out as in the headings, so each cell stays under its own
            // heading.
            if (!table.isColumnHidden(c)) {
                cells << table.item(r, c)->text();
            }
        }
        lines << cells.join(u'\t');
    }
    // The last line ends in a line break too: two rows give three lines and three breaks.
    return lines.join(u'\n') + u'\n';
}

} // namespace

TEST_F(ChartTest, EnterOnARowSendsItToTheMainWindow) {
    openChartOnFullGears();
    chooseSeries(Unc);
    const int quarterInch = clickRowOf("1/4-20 UNC");
    ASSERT_GE(quarterInch, 0);
    QTest::keyClick(chart().table, Qt::Key_Return);
    // 1/4-20 UNC is an inch thread, so the inch choice must be on and the pitch be 20 threads per
    // inch.
    EXPECT_TRUE(window().Impe->value());
    EXPECT_EQ(window().Pitch->text(), "20");
    EXPECT_TRUE(showsGreen());
}

TEST_F(ChartTest, CtrlCCopiesTheSelectedRowsWithTheirHeadings) {
    openChartOnFullGears();
    chooseSeries(Unc);
    const int quarterInch = clickRowOf("1/4-20 UNC");
    ASSERT_GE(quarterInch, 0);
    // Shift+Down stretches the selection from the clicked row to the next one, hence the two rows
    // expected below.
    QTest::keyClick(chart().table, Qt::Key_Down, Qt::ShiftModifier);
    // Emptied first, so that text left from an earlier copy cannot pass for this one.
    QApplication::clipboard()->clear();
    QTest::keyClick(chart().table, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QApplication::clipboard()->text();
    EXPECT_EQ(copied, copiedText(*chart().table, {quarterInch, quarterInch + 1}));
    EXPECT_TRUE(copied.startsWith(ui::FrenchChartTexts().designation + u'\t'));
    // Section 0 is the heading line, so section 1 is the first copied row.
    EXPECT_TRUE(copied.section(u'\n', 1, 1).startsWith("1/4-20 UNC\t"));

    // The train list copies its own rows the same way.
    QTableWidget& list = *chart().trainList->trains;
    ASSERT_GT(list.rowCount(), 2);
    list.setFocus();
    // Row 1 rather than row 0, so that a copy which merely took the first row would be noticed.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualItemRect(list.item(1, 0)).center());
    QTest::keyClick(&list, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), copiedText(list, {1}));
}

TEST_F(ChartTest, TheHeadingsExplainTheDeviationTheOtherTrainsAndEachMark) {
    openChart();
    const ui::ChartTexts& t = ui::FrenchChartTexts();
    const QTableWidget& table = *chart().table;
    EXPECT_EQ(table.horizontalHeaderItem(3)->toolTip(), t.deviationTip);
    EXPECT_EQ(table.horizontalHeaderItem(5)->toolTip(), t.othersTip);
    const QString marks = table.horizontalHeaderItem(6)->toolTip();
    for (std::size_t i = 0; i < t.marks.size(); ++i) {
        EXPECT_TRUE(marks.contains(t.marks[i] + ": " + t.markTips[i])) << i;
    }
    choose(window().Option6); // English
    EXPECT_EQ(table.horizontalHeaderItem(5)->toolTip(), ui::EnglishChartTexts().othersTip);
}
