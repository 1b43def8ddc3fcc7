// SPDX-License-Identifier: GPL-3.0-or-later
// The scroll range after a calculation, the pages it shows, and the ways of
// moving the thumb.

#include "window_fixture.h"

#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace {

// With the initial gear list and the 1.5 mm lead screw these metric pitches
// give these numbers of trains.
struct CountCase {
    const char* pitch;
    int results;
};

constexpr CountCase CountCases[] = {{"0.01", 0}, {"0.22", 5}, {"0.3", 9}, {"0.35", 10}};

// 24 single gears and four combo pairs with which the combo-pair trains alone
// fill the list, none of them removed afterwards: 101 results.
const std::array<const char*, 32> FullListGears = {
    "60", "61", "62", "63", "64", "65", "66", "67", "68", "69", "70", "71", "72", "73", "74", "75",
    "76", "77", "78", "79", "80", "81", "82", "83", "40", "41", "42", "43", "44", "45", "46", "47"};

} // namespace

class ScrollTest : public WindowTest {
protected:
    void fillTheList() {
        typeGearList(FullListGears);
        choose(window().Tpi6);
        type(window().vtpi, "16");
        choose(window().Impe);
        calculate("16");
    }
};

TEST_F(ScrollTest, RangeFollowsTheNumberOfResults) {
    for (const CountCase& c : CountCases) {
        SCOPED_TRACE(c.pitch);
        calculate(QString::fromLatin1(c.pitch));
        Vortan& w = window();
        EXPECT_EQ(w.ResultCount, c.results);
        EXPECT_EQ(w.VScroll1->maximum(), std::max(0, c.results - 9));
        EXPECT_EQ(w.VScroll1->value(), 0);
        EXPECT_TRUE(showsGreen());
        for (int r = 0; r < 9; ++r) {
            if (r < c.results) {
                EXPECT_EQ(row(r)[0], QString::number(r + 1)) << "row " << r;
            } else {
                EXPECT_TRUE(rowIsEmpty(r)) << "row " << r;
            }
        }
    }
}

TEST_F(ScrollTest, TenResultsScrollByOneToTheLastPage) {
    calculate("0.35");
    clickScrollDown();
    EXPECT_EQ(window().VScroll1->value(), 1);
    clickScrollDown();
    EXPECT_EQ(window().VScroll1->value(), 1) << "the last page is slots 1 to 9";
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(row(r)[0], QString::number(r + 2)) << "row " << r;
    }
}

TEST_F(ScrollTest, FiveResultsCannotScroll) {
    calculate("0.22");
    const QStringList first = row(0);
    clickScrollDown();
    clickTroughBelowThumb();
    EXPECT_EQ(window().VScroll1->value(), 0);
    EXPECT_EQ(row(0), first);
    EXPECT_TRUE(rowIsEmpty(5));
}

TEST_F(ScrollTest, AFullListPagesByEightAndEndsWithTheLastNineTrains) {
    fillTheList();
    Vortan& w = window();
    ASSERT_EQ(w.ResultCount, 101);
    EXPECT_EQ(w.VScroll1->maximum(), 92);

    clickTroughBelowThumb();
    EXPECT_EQ(w.VScroll1->value(), 8);
    EXPECT_EQ(w.ScrollOffset, 8);
    EXPECT_EQ(row(0)[0], "9");
    EXPECT_EQ(row(1)[0], "10") << "one row of the old page stays in view";
    clickScrollDown();
    EXPECT_EQ(row(0)[0], "10");
    clickScrollUp();
    EXPECT_EQ(row(0)[0], "9");

    w.VScroll1->setFocus();
    QTest::keyClick(w.VScroll1, Qt::Key_End);
    EXPECT_EQ(w.VScroll1->value(), 92);
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(row(r)[0], QString::number(93 + r)) << "row " << r;
        EXPECT_FALSE(row(r)[1].isEmpty());
        EXPECT_FALSE(row(r)[6].isEmpty());
    }
    QTest::keyClick(w.VScroll1, Qt::Key_Home);
    EXPECT_EQ(row(0)[0], "1");
}

TEST_F(ScrollTest, DraggingTheThumbMovesTheTableWithIt) {
    fillTheList();
    QScrollBar* bar = window().VScroll1;
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.subControls = QStyle::SC_All;
    option.orientation = Qt::Vertical;
    option.maximum = bar->maximum();
    option.pageStep = bar->pageStep();
    option.singleStep = bar->singleStep();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    const QPoint thumb =
        bar->style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar)
            .center();

    QTest::mousePress(bar, Qt::LeftButton, {}, thumb);
    QTest::mouseMove(bar, thumb + QPoint(0, 60));
    const double whileDragging = window().ScrollOffset;
    EXPECT_GT(whileDragging, 0) << "the rows follow the thumb while it is dragged";
    EXPECT_EQ(row(0)[0], QString::number(whileDragging + 1));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, thumb + QPoint(0, 60));
    EXPECT_EQ(bar->value(), whileDragging);
    EXPECT_EQ(window().ScrollOffset, whileDragging);
}

TEST_F(ScrollTest, ScrollingBeforeAnyCalculationShowsEmptyRows) {
    Vortan& w = window();
    clickTroughBelowThumb();
    EXPECT_EQ(w.VScroll1->value(), 8);
    w.VScroll1->setFocus();
    QTest::keyClick(w.VScroll1, Qt::Key_End);
    EXPECT_EQ(w.VScroll1->value(), 100);
    EXPECT_EQ(w.ScrollOffset, 100);
    for (int r = 0; r < 9; ++r) {
        EXPECT_TRUE(rowIsEmpty(r)) << r;
    }
    EXPECT_TRUE(showsRed());
}

TEST_F(ScrollTest, ACalculationAfterScrollingToTheEndPullsTheThumbBack) {
    Vortan& w = window();
    w.VScroll1->setFocus();
    QTest::keyClick(w.VScroll1, Qt::Key_End);
    ASSERT_EQ(w.ScrollOffset, 100);
    calculate("1");
    EXPECT_EQ(w.VScroll1->maximum(), 3);
    EXPECT_EQ(w.VScroll1->value(), 0);
    EXPECT_EQ(w.ScrollOffset, 0);
    EXPECT_EQ(row(0)[0], "1");
    EXPECT_EQ(row(8)[0], "9");
}
