// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart's pages: its rows shared out in order, the page numbers.

#include "report/chart_page.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPicture>

#include <gtest/gtest.h>

namespace {

TEST(ChartPages, RowsAreSharedOutInOrderWithThePageNumbers) {
    ChartPageFrame frame;
    frame.pageNumber = QStringLiteral("Page %1 sur %2");
    std::vector<QStringList> rows(85);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i] << QString::number(i) << QStringLiteral("1.25 mm");
    }
    const auto pages = MakeChartPages(frame, rows);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(pages[0]->rows().size(), 40u);
    EXPECT_EQ(pages[1]->rows().front()[0], "40");
    EXPECT_EQ(pages[2]->rows().size(), 5u);
    EXPECT_EQ(pages[2]->rows().back()[0], "84");
    EXPECT_EQ(pages[0]->pageNumber(), "Page 1 sur 3");
    EXPECT_EQ(pages[2]->pageNumber(), "Page 3 sur 3");
    EXPECT_EQ(MakeChartPages(frame, {}).size(), 1u) << "an empty chart still prints its frame";
}

TEST(ChartPages, ADrawingGoesOnASheetOfItsOwnAfterTheRows) {
    ChartPageFrame frame;
    frame.pageNumber = QStringLiteral("%1/%2");
    std::vector<QStringList> rows(45, {QStringLiteral("M6"), QStringLiteral("1 mm")});
    QPicture picture;
    QPainter painter(&picture);
    painter.drawEllipse(QRect(0, 0, 100, 100));
    painter.end();
    const auto pages = MakeChartPages(frame, rows, ChartPageDrawing{QStringLiteral("M6"), picture});
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_FALSE(pages[1]->drawingSheet());
    EXPECT_EQ(pages[1]->pageNumber(), "2/3");
    EXPECT_TRUE(pages[2]->drawingSheet());
    EXPECT_TRUE(pages[2]->rows().empty());
    EXPECT_EQ(pages[2]->pageNumber(), "3/3");
    EXPECT_FALSE(MakeChartPages(frame, rows).back()->drawingSheet());
}

} // namespace

namespace {

// Columns widen to their headings and texts; a chart too wide for portrait
// goes on landscape sheets, with fewer rows to a sheet.
TEST(ChartPages, ColumnsFitTheirTextsAndTurnTheSheetWhenTheyNeedIt) {
    ChartPageFrame frame;
    frame.pageNumber = QStringLiteral("%1/%2");
    frame.headings = {QStringLiteral("Megnevezés"), QStringLiteral("További összeállítások")};
    frame.columnWidths = {600, 600};
    std::vector<QStringList> rows(50, {QStringLiteral("1/4-20 UNC"), QStringLiteral("12")});
    const auto narrow = MakeChartPages(frame, rows);
    ASSERT_FALSE(narrow.empty());
    EXPECT_FALSE(narrow[0]->landscape());
    EXPECT_EQ(narrow[0]->rows().size(), std::size_t(ChartPage::RowsPerPage));
    const QFontMetrics heading(ChartPage::headingFont());
    for (qsizetype c = 0; c < frame.headings.size(); ++c) {
        EXPECT_GT(narrow[0]->columnWidths()[std::size_t(c)],
                  heading.horizontalAdvance(frame.headings[c]) * 15)
            << frame.headings[c].toStdString();
    }

    frame.headings << QStringLiteral("Wide") << QStringLiteral("Wider");
    frame.columnWidths = {600, 600, 4000, 4000};
    for (QStringList& row : rows) {
        row << QStringLiteral("a") << QStringLiteral("b");
    }
    const auto wide = MakeChartPages(frame, rows);
    ASSERT_FALSE(wide.empty());
    EXPECT_TRUE(wide[0]->landscape());
    EXPECT_EQ(wide[0]->rows().size(), std::size_t(ChartPage::RowsOnSheet(true, false)));
    EXPECT_LT(ChartPage::RowsOnSheet(true, false), ChartPage::RowsPerPage);
    EXPECT_GE(ChartPage::bodyFont().pixelSize(), 14) << "10 point or more on the 96-dpi design";
}

} // namespace
