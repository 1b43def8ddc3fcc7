// SPDX-License-Identifier: GPL-3.0-or-later
// "Which gear to add": the five tooth counts of the range typed in that make
// the most rows exact, each with the pitches it makes exact, found on a
// thread of its own with its progress shown, and cancellable. The range is
// remembered and a reversed one refused.

#include "chart_fixture.h"
#include "long_wait.h"

#include "settings/preferences.h"
#include "ui/chart/chart_inputs.h"
#include "ui/chart/gear_suggestion_panel.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

namespace {

constexpr int IsoFine = 1;
constexpr int OwnList = static_cast<int>(calc::AllThreadSeries.size()); // after the series
constexpr int SearchMilliseconds = LongWaitMilliseconds;
constexpr int DefaultRangeCount = 101; // 20 to 120 teeth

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

// Four gears on the 1.5 mm screw, and metric pitches that more than five
// tooth counts make exact.
std::array<const char*, 32> fourGears() {
    std::array<const char*, 32> gears{};
    gears.fill("0");
    gears[0] = "30";
    gears[1] = "40";
    gears[2] = "50";
    gears[3] = "60";
    return gears;
}
const char* const FourGearPitches = "1mm 0.75mm 1.25mm 2mm 1.75mm 0.8mm 1.5mm 3mm 2.5mm 0.7mm";

} // namespace

class ChartSuggestionTest : public ChartTest {
protected:
    void TearDown() override {
        // The preferences are the test home's: the next test starts from the default range.
        settings::Preferences preferences;
        preferences.setValue(settings::preference::ChartSuggestFrom, QVariant());
        preferences.setValue(settings::preference::ChartSuggestTo, QVariant());
        preferences.setValue(settings::preference::ChartStarts, 1);
        ChartTest::TearDown();
    }

    ui::GearSuggestionPanel& panel() { return *chart().suggestion; }
    // Clicks the search button and waits for the search to end.
    void searchAndWait() {
        QSignalSpy ended(&panel(), &ui::GearSuggestionPanel::searchEnded);
        QTest::mouseClick(panel().search, Qt::LeftButton);
        ASSERT_TRUE(ended.count() == 1 || ended.wait(SearchMilliseconds));
    }
    // Replaces a spin box's value by key presses.
    void typeValue(QSpinBox* box, int value) {
        box->setFocus();
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
        QTest::keyClick(box, Qt::Key_Return);
    }
    // The four gears, their own list typed into the chart.
    void openFourGearChart() {
        typeGearList(fourGears());
        openChart();
        chooseSeries(OwnList);
        typeText(chart().ownPitches, FourGearPitches);
        QTest::keyClick(chart().ownPitches, Qt::Key_Return);
        waitForChart();
    }
    // The rows of the gears found, as shown: teeth, exact pitches, pitches made exact.
    std::vector<QStringList> shownGears() {
        std::vector<QStringList> rows;
        for (std::size_t k = 0; k < panel().suggestedTeeth.size(); ++k) {
            if (panel().suggestedTeeth[k]->isVisibleTo(&chart())) {
                rows.push_back({panel().suggestedTeeth[k]->text(),
                                panel().suggestedExact[k]->text(),
                                panel().suggestedPitches[k]->text()});
            }
        }
        return rows;
    }
    // The same rows, worded from the suggestion itself.
    static std::vector<QStringList> expectedGears(const calc::GearSuggestion& suggestion,
                                                  const std::vector<calc::ThreadPitch>& pitches) {
        std::vector<QStringList> rows;
        for (const calc::SuggestedGear& gear : suggestion.best) {
            QStringList names;
            for (const int row : calc::RowsMadeExact(suggestion.exactRowsBefore, gear.exactRows)) {
                names << QString::fromStdString(pitches[static_cast<std::size_t>(row)].designation);
            }
            rows.push_back({QString::number(gear.teeth), QString::number(gear.exactRows.size()),
                            names.join(", ")});
        }
        return rows;
    }
};

TEST_F(ChartSuggestionTest, TheFiveBestGearsAreListedWithThePitchesTheyMakeExact) {
    openFourGearChart();
    EXPECT_EQ(panel().fromTeeth->value(), 20);
    EXPECT_EQ(panel().toTeeth->value(), 120);
    const std::vector<calc::ThreadPitch> pitches =
        ui::ReadOwnPitches(chart().ownPitches->text()).pitches;
    ASSERT_EQ(chart().table->rowCount(), static_cast<int>(pitches.size()));
    const std::optional<calc::GearSuggestion> expected = calc::SuggestGears(
        windowGears(), {1.5, calc::PitchUnit::Millimetres}, pitches, calc::DefaultSuggestedRange);
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected->best.size(), 5u) << "a case where more than five gears help";
    EXPECT_FALSE(panel().suggestedTeeth[0]->isVisibleTo(&chart())) << "nothing found yet";

    searchAndWait();
    const auto summary = [&](const ui::ChartTexts& texts) {
        return texts.suggestionFound.arg(expected->exactRowsBefore.size())
            .arg(pitches.size())
            .arg(20)
            .arg(120);
    };
    EXPECT_EQ(panel().result->text(), summary(ui::FrenchChartTexts()));
    const std::vector<QStringList> rows = shownGears();
    EXPECT_EQ(rows, expectedGears(*expected, pitches));
    ASSERT_EQ(rows.size(), 5u);
    // Most exact pitches first; each gear names the pitches it adds.
    for (std::size_t k = 1; k < rows.size(); ++k) {
        EXPECT_GE(rows[k - 1][1].toInt(), rows[k][1].toInt());
    }
    for (const QStringList& row : rows) {
        EXPECT_FALSE(row[2].isEmpty()) << row[0].toStdString();
    }
    EXPECT_TRUE(panel().pitchesHeading->isVisibleTo(&chart()));
    EXPECT_EQ(panel().pitchesHeading->text(), ui::FrenchChartTexts().suggestedPitches);
    EXPECT_EQ(panel().progress->maximum(), DefaultRangeCount);
    EXPECT_EQ(panel().progress->value(), DefaultRangeCount);
    EXPECT_TRUE(panel().search->isEnabled());
    EXPECT_FALSE(panel().cancel->isEnabled());
    // The gear list itself is left alone.
    EXPECT_EQ(window().Gear_set[4]->text(), "0");

    // In another language the same finding is worded anew.
    choose(window().Option6);
    EXPECT_EQ(panel().result->text(), summary(ui::EnglishChartTexts()));
    EXPECT_EQ(panel().pitchesHeading->text(), "Made exact");
    EXPECT_EQ(shownGears(), rows);
}

TEST_F(ChartSuggestionTest, TheRangeTypedInIsSearchedAndRemembered) {
    openFourGearChart();
    typeValue(panel().fromTeeth, 45);
    typeValue(panel().toTeeth, 75);
    typeValue(chart().starts, 2); // the suggestion cuts the leads the chart shows
    waitForChart();
    searchAndWait();
    EXPECT_EQ(panel().progress->maximum(), 31);
    const std::vector<calc::ThreadPitch> pitches =
        ui::ReadOwnPitches(chart().ownPitches->text()).pitches;
    const std::optional<calc::GearSuggestion> expected = calc::SuggestGears(
        windowGears(), {1.5, calc::PitchUnit::Millimetres}, pitches, {45, 75}, {}, 2);
    ASSERT_TRUE(expected);
    ASSERT_FALSE(expected->best.empty());
    const std::optional<calc::GearSuggestion> oneStart =
        calc::SuggestGears(windowGears(), {1.5, calc::PitchUnit::Millimetres}, pitches, {45, 75});
    ASSERT_NE(expectedGears(*expected, pitches), expectedGears(*oneStart, pitches))
        << "a case where the starts matter";
    EXPECT_EQ(shownGears(), expectedGears(*expected, pitches));
    for (const calc::SuggestedGear& gear : expected->best) {
        EXPECT_GE(gear.teeth, 45);
        EXPECT_LE(gear.teeth, 75);
    }

    // The next run offers the same range.
    reopenWindow();
    openChart();
    EXPECT_EQ(panel().fromTeeth->value(), 45);
    EXPECT_EQ(panel().toTeeth->value(), 75);
}

TEST_F(ChartSuggestionTest, AReversedRangeIsRefusedWithoutASearch) {
    openFourGearChart();
    typeValue(panel().fromTeeth, 100);
    typeValue(panel().toTeeth, 50);
    QSignalSpy ended(&panel(), &ui::GearSuggestionPanel::searchEnded);
    QTest::mouseClick(panel().search, Qt::LeftButton);
    EXPECT_FALSE(panel().running());
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts().rangeReversed);
    EXPECT_TRUE(shownGears().empty());
    EXPECT_TRUE(panel().search->isEnabled());
    // Put right, it searches.
    typeValue(panel().toTeeth, 120);
    searchAndWait();
    EXPECT_EQ(panel().progress->maximum(), 21);
    EXPECT_FALSE(shownGears().empty());
}

TEST_F(ChartSuggestionTest, TheBoxesKeepToTheirBoundsAndAKeptRangeThatIsNoneGivesTheDefault) {
    struct Case {
        QVariant from, to;
        int shownFrom, shownTo;
    };
    const Case cases[] = {
        {150, 30, 20, 120},                                  // reversed
        {5, 500, 20, 120},                                   // out of bounds
        {QStringLiteral("x"), QStringLiteral("y"), 20, 120}, // not numbers
        {10, 200, 10, 200},                                  // the widest range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " to " + c.to.toString().toStdString());
        {
            settings::Preferences preferences;
            preferences.setValue(settings::preference::ChartSuggestFrom, c.from);
            preferences.setValue(settings::preference::ChartSuggestTo, c.to);
        }
        reopenWindow();
        openChart();
        EXPECT_EQ(panel().fromTeeth->value(), c.shownFrom);
        EXPECT_EQ(panel().toTeeth->value(), c.shownTo);
    }
    // Typed below the bound, the box holds at it.
    typeValue(panel().fromTeeth, 50);
    typeValue(panel().fromTeeth, 5);
    EXPECT_EQ(panel().fromTeeth->value(), 10);
    EXPECT_EQ(panel().fromTeeth->minimum(), calc::SmallestSuggestedTeeth);
    EXPECT_EQ(panel().toTeeth->maximum(), calc::LargestSuggestedTeeth);
}

TEST_F(ChartSuggestionTest, NoGearOfTheRangeDoingBetterIsSaid) {
    openFourGearChart();
    typeValue(panel().fromTeeth, 11);
    typeValue(panel().toTeeth, 11);
    searchAndWait();
    const std::vector<calc::ThreadPitch> pitches =
        ui::ReadOwnPitches(chart().ownPitches->text()).pitches;
    const std::optional<calc::GearSuggestion> expected =
        calc::SuggestGears(windowGears(), {1.5, calc::PitchUnit::Millimetres}, pitches, {11, 11});
    ASSERT_TRUE(expected);
    ASSERT_TRUE(expected->best.empty()) << "a case where no gear helps";
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts().noBetterGear.arg(11).arg(11).arg(
                                          expected->exactRowsBefore.size()));
    EXPECT_TRUE(shownGears().empty());
    EXPECT_FALSE(panel().pitchesHeading->isVisibleTo(&chart()));
}

TEST_F(ChartSuggestionTest, AFullGearListHasNoPlaceForAnotherGear) {
    typeGearList(FullGearSet);
    openChart();
    searchAndWait();
    EXPECT_EQ(panel().result->text(), ui::FrenchChartTexts().noEmptySlot);
    EXPECT_TRUE(shownGears().empty());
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
    EXPECT_LT(panel().progress->value(), DefaultRangeCount);
    EXPECT_TRUE(panel().search->isEnabled());
    EXPECT_TRUE(shownGears().empty());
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
