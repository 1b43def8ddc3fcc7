// SPDX-License-Identifier: GPL-3.0-or-later
// The chart follows the main window as it is edited: its gears, its lead
// screw and its language show in the chart without a click on the chart.

#include "chart_fixture.h"
#include "long_wait.h"

#include "ui/chart/train_check_panel.h"
#include "ui/chart/train_list_panel.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/window/main_window_link.h"

#include <QTest>

namespace {

constexpr int Unc = 2;
constexpr int Bsw = 4;

} // namespace

class ChartFollowTest : public ChartTest {
protected:
    // Lets the chart take in the main window's edits.
    void waitForFollow() {
        QTRY_VERIFY_WITH_TIMEOUT(!chart().followPending(), LongWaitMilliseconds);
        waitForChart();
    }
    // The chart's rows for the main window's machine as it is now.
    std::vector<calc::ChartRow> chartNow() {
        return calc::MakeChart(windowGears(), *window().link().readLeadScrew(),
                               calc::SeriesPitches(calc::ThreadSeries::Unc));
    }
    static bool sameBest(const std::vector<calc::ChartRow>& x,
                         const std::vector<calc::ChartRow>& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end(), [](const auto& a, const auto& b) {
            return a.best.has_value() == b.best.has_value() &&
                   (!a.best || calc::SameTrain(*a.best, *b.best)) &&
                   a.alternatives == b.alternatives;
        });
    }
};

TEST_F(ChartFollowTest, AnEditedGearShowsInTheChartAtOnce) {
    typeGearList(FullGearSet);
    openChart();
    chooseSeries(Unc);
    clickCell(rowOf("1/4-20 UNC"), 0);
    ASSERT_TRUE(chart().machine->text().contains(" 127"));
    const std::size_t listBefore = chart().trainList->shownTrains().size();

    // The 127 gear taken out, as the user does it: unlock, clear the box, lock.
    click(window().Mod_gear);
    type(window().Gear_set[23], "");
    click(window().Mod_fin);
    waitForFollow();
    EXPECT_FALSE(chart().machine->text().contains(" 127"));
    EXPECT_TRUE(sameBest(chart().rows(), chartNow()));
    // The same row stays chosen and its list is that of the new gears.
    EXPECT_EQ(chart().table->currentRow(), rowOf("1/4-20 UNC"));
    EXPECT_NE(chart().trainList->shownTrains().size(), listBefore);
    EXPECT_EQ(openMessage(), nullptr);
}

TEST_F(ChartFollowTest, AnotherLeadScrewShowsInTheChartAtOnce) {
    typeGearList(FullGearSet);
    openChart();
    chooseSeries(Unc);
    const std::vector<calc::ChartRow> onMillimetres = chart().rows();
    selectSixteenTpi();
    waitForFollow();
    EXPECT_TRUE(chart().machine->text().contains(window().link().leadScrewCaption()));
    EXPECT_FALSE(sameBest(chart().rows(), onMillimetres));
    EXPECT_TRUE(sameBest(chart().rows(), chartNow()));
}

TEST_F(ChartFollowTest, ALeadScrewBeingTypedEmptiesTheChartWithoutAMessage) {
    openChart();
    chooseSeries(Unc);
    ASSERT_GT(chart().table->rowCount(), 0);
    type(window().vmm, "abc");
    waitForFollow();
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(chart().table->rowCount(), 0);
    EXPECT_EQ(chart().machine->text(), ui::FrenchMessages().typeMismatch);
    type(window().vmm, "2");
    waitForFollow();
    EXPECT_GT(chart().table->rowCount(), 0);
    EXPECT_TRUE(chart().machine->text().contains("2 mm"));
}

TEST_F(ChartFollowTest, TheLeadScrewLineSpeaksTheNewLanguage) {
    openChart();
    selectSixteenTpi();
    waitForFollow();
    const QString french = window().link().leadScrewCaption();
    ASSERT_TRUE(chart().machine->text().contains(french));
    choose(window().Option1); // German
    const QString german = window().link().leadScrewCaption();
    ASSERT_NE(german, french);
    EXPECT_TRUE(chart().machine->text().contains(german)) << chart().machine->text().toStdString();
    EXPECT_FALSE(chart().machine->text().contains(french));
}

TEST_F(ChartFollowTest, ATrainTypedIntoTheCheckPanelStaysWhenTheSeriesChanges) {
    typeGearList(FullGearSet);
    openChart();
    chooseSeries(Unc);
    ui::TrainCheckPanel& check = *chart().check;
    typeText(check.A, "40");
    typeText(check.B, "127");
    typeText(check.C, "35");
    typeText(check.D, "80");
    chooseSeries(Bsw);
    EXPECT_EQ(check.A->text(), "40");
    EXPECT_EQ(check.B->text(), "127");
    EXPECT_EQ(check.C->text(), "35");
    EXPECT_EQ(check.D->text(), "80");
}
