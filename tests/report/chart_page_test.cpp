// SPDX-License-Identifier: GPL-3.0-or-later
// The printed chart's pages: its rows shared out in order, the page numbers.

#include "report/chart_page.h"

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

} // namespace
