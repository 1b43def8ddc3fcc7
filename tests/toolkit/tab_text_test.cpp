// SPDX-License-Identifier: GPL-3.0-or-later
// Copied rows as tab-separated lines: a cell never spills into the next column.
#include "toolkit/tab_text.h"

#include <gtest/gtest.h>

TEST(TabText, CellsAreApartByTabsAndLinesEndInALineFeed) {
    EXPECT_EQ(toolkit::TabSeparatedText({{"", "A", "+/- %"}, {"1", "40", "0,21429"}}),
              QStringLiteral("\tA\t+/- %\n1\t40\t0,21429\n"));
    EXPECT_EQ(toolkit::TabSeparatedText({}), QString());
}

TEST(TabText, BreaksInsideACellBecomeOneSpace) {
    EXPECT_EQ(toolkit::TabSeparatedText({{"Real\npitch", "a\tb", "c\r\nd"}}),
              QStringLiteral("Real pitch\ta b\tc d\n"));
}
