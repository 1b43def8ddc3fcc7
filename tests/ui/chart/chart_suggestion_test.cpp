// SPDX-License-Identifier: GPL-3.0-or-later
// "Which gear to add": the tooth count that makes the most rows exact, found
// on a thread of its own with its progress shown, and cancellable.

#include "chart_fixture.h"

#include "ui/chart/chart_inputs.h"
#include "ui/chart/gear_suggestion_panel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

constexpr int IsoFine = 1;
constexpr int OwnList = static_cast<int>(calc::AllThreadSeries.size()); // after the series
constexpr int SearchMilliseconds = 30000;

// The full set with room for one more gear and a gear of 10^300 teeth: no
// train's arithmetic is known to be safe, so every row of every tooth count is
// searched train by train, for seconds, long enough to be cancelled.
std::array<const char*, 32> slowGearList() {
    static const std::string absurd = "1" + std::string(300, '0');
    std::array<const char*, 32> gears = FullGearSet;
    gears[22] = absurd.c_str();
    gears[23] = "0";
    return gears;
}

} // namespace

class ChartSuggestionTest : public ChartTest {
protected:
    ui::GearSuggestionPanel& panel() { return *chart().suggestion; }
    // Clicks the search button and waits for the search to end.
    void searchAndWait() {
        QSignalSpy ended(&panel(), &ui::GearSuggestionPanel::searchEnded);
        QTest::mouseClick(panel().search, Qt::LeftButton);
        ASSERT_TRUE(ended.count() == 1 || ended.wait(SearchMilliseconds));
    }
};

TEST_F(ChartSuggestionTest, TheGearThatMakesTheMostRowsExactIsNamed) {
    std::array<const char*, 32> gears{};
    gears.fill("0");
    gears[0] = "30";
    gears[1] = "40";
    gears[2] = "50";
    gears[3] = "60";
    typeGearList(gears);
    openChart();
    chooseSeries(OwnList);
    typeText(chart().ownPitches, "1mm 0.75mm 1.25mm 2mm 1.75mm");
    QTest::keyClick(chart().ownPitches, Qt::Key_Return);
    ASSERT_EQ(chart().table->rowCount(), 5);

    const std::optional<calc::GearSuggestion> expected =
        calc::SuggestGear(windowGears(), {1.5, calc::PitchUnit::Millimetres},
                          ui::ReadOwnPitches(chart().ownPitches->text()).pitches);
    ASSERT_TRUE(expected);
    ASSERT_GT(expected->exactRows, expected->exactRowsBefore) << "a case where a gear helps";

    searchAndWait();
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts()
                                          .suggestion.arg(expected->teeth)
                                          .arg(expected->exactRows)
                                          .arg(expected->exactRowsBefore));
    EXPECT_EQ(panel().progress->maximum(), 139);
    EXPECT_EQ(panel().progress->value(), 139);
    EXPECT_TRUE(panel().search->isEnabled());
    EXPECT_FALSE(panel().cancel->isEnabled());
    // The gear list itself is left alone.
    EXPECT_EQ(window().Gear_set[4]->text(), "0");

    // In another language the same finding is worded anew.
    choose(window().Option6);
    EXPECT_EQ(panel().result->text(), ui::EnglishChartTexts()
                                          .suggestion.arg(expected->teeth)
                                          .arg(expected->exactRows)
                                          .arg(expected->exactRowsBefore));
}

TEST_F(ChartSuggestionTest, AFullGearListHasNoPlaceForAnotherGear) {
    typeGearList(FullGearSet);
    openChart();
    searchAndWait();
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts().noEmptySlot);
}

TEST_F(ChartSuggestionTest, ASearchCanBeCancelledAndTheWindowAnswersMeanwhile) {
    typeGearList(slowGearList());
    selectSixteenTpi();
    openChart();
    chooseSeries(IsoFine);

    QSignalSpy ended(&panel(), &ui::GearSuggestionPanel::searchEnded);
    QTest::mouseClick(panel().search, Qt::LeftButton);
    ASSERT_TRUE(panel().running());
    EXPECT_FALSE(panel().search->isEnabled());
    // The window takes clicks while the search runs.
    clickCell(3, 0);
    EXPECT_EQ(chart().table->currentRow(), 3);
    // The progress bar moves.
    QElapsedTimer waited;
    waited.start();
    while (panel().progress->value() == 0 && waited.elapsed() < SearchMilliseconds) {
        QTest::qWait(5);
    }
    EXPECT_GT(panel().progress->value(), 0);
    QTest::mouseClick(panel().cancel, Qt::LeftButton);
    ASSERT_TRUE(ended.wait(SearchMilliseconds));
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts().suggestionStopped);
    EXPECT_LT(panel().progress->value(), 139);
    EXPECT_TRUE(panel().search->isEnabled());
}

TEST_F(ChartSuggestionTest, ClosingTheChartStopsItsSearch) {
    typeGearList(slowGearList());
    openChart();
    chooseSeries(IsoFine);
    QSignalSpy ended(&panel(), &ui::GearSuggestionPanel::searchEnded);
    QTest::mouseClick(panel().search, Qt::LeftButton);
    ASSERT_TRUE(panel().running());
    QTest::mouseClick(chart().closeButton, Qt::LeftButton);
    EXPECT_FALSE(chart().isVisible());
    ASSERT_TRUE(ended.wait(SearchMilliseconds));
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts().suggestionStopped);
}

TEST_F(ChartSuggestionTest, ClosingTheWindowsDuringASearchEndsItCleanly) {
    typeGearList(slowGearList());
    openChart();
    chooseSeries(IsoFine);
    QTest::mouseClick(panel().search, Qt::LeftButton);
    ASSERT_TRUE(panel().running());
    reopenWindow(); // the old windows go, the search's thread with them
    EXPECT_EQ(openedChart(), nullptr);
}
