// SPDX-License-Identifier: GPL-3.0-or-later
// The complete list of the chosen row: every mountable train for its pitch,
// closest first, with its deviation, real pitch and the five fit tests.

#include "chart_fixture.h"

#include "calc/complete_search.h"
#include "calc/exact_pitch.h"
#include "calc/lead_screw.h"
#include "calc/unit_conversion.h"
#include "ui/chart/chart_rows.h"
#include "ui/chart/train_list_panel.h"
#include "ui/texts/chart_texts.h"

#include <QTest>

namespace {

constexpr int IsoCoarse = 0;
constexpr int Unc = 2;

QStringList listRow(const QTableWidget* list, int row) {
    QStringList texts;
    for (int c = 0; c < list->columnCount(); ++c) {
        const QTableWidgetItem* item = list->item(row, c);
        texts << (item ? item->text() : QString());
    }
    return texts;
}

} // namespace

TEST_F(ChartTest, TheChosenRowShowsEveryMountableTrainForItsPitch) {
    openChartOnFullGears();
    const ui::ChartTexts& texts = ui::FrenchChartTexts();
    ui::TrainListPanel& panel = *chart().trainList;
    EXPECT_EQ(panel.summary->text(), texts.listChooseRow);
    EXPECT_EQ(panel.trains->rowCount(), 0);

    chooseSeries(Unc);
    const int quarterInch = clickRowOf("1/4-20 UNC");
    ASSERT_GE(quarterInch, 0);
    EXPECT_EQ(panel.title(), "Tous les trains montables");

    const calc::CompleteOutcome complete =
        calc::CompleteSearch(windowGears(), calc::SixteenTpiLeadPitch,
                             calc::TargetTpiOf({"", 20, calc::PitchUnit::ThreadsPerInch}).value());
    ASSERT_FALSE(complete.error);
    ASSERT_GT(complete.trains.size(), 1U);
    const calc::ChartRow& shownRow = chart().rows()[static_cast<std::size_t>(quarterInch)];
    ASSERT_EQ(static_cast<std::size_t>(shownRow.alternatives) + 1, complete.trains.size());
    EXPECT_EQ(panel.summary->text(), texts.listCount.arg("1/4-20 UNC").arg(complete.trains.size()));
    ASSERT_EQ(panel.trains->rowCount(), static_cast<int>(complete.trains.size()));

    // The first train is the chart's own, with the same texts.
    const QStringList first = listRow(panel.trains, 0);
    EXPECT_EQ(first.mid(0, 3), chartRow(quarterInch).mid(2, 3));
    // Every train in the search's order, each with its texts and five passed tests.
    for (std::size_t r = 0; r < complete.trains.size(); ++r) {
        const calc::ResultSlot& train = complete.trains[r];
        const bool exact = calc::IsExactTrain(
            train, calc::LeadScrew{16, calc::PitchUnit::ThreadsPerInch}, shownRow.thread, 1);
        const QStringList expected{
            ui::TrainText(train, texts),
            *ui::DeviationText(train.Accuracy, exact),
            *ui::RealPitchText(train.RealTpi, calc::PitchUnit::ThreadsPerInch, texts),
            texts.passed,
            texts.passed,
            texts.passed,
            texts.passed,
            texts.passed};
        ASSERT_EQ(listRow(panel.trains, static_cast<int>(r)), expected) << "train " << r;
    }
    EXPECT_EQ(panel.trains->horizontalHeaderItem(3)->text(), "Essai 1");
    EXPECT_EQ(panel.trains->horizontalHeaderItem(3)->toolTip(), texts.fitRules[0]);

    // Another row, by the keyboard; another series starts with none chosen.
    chart().table->setFocus();
    QTest::keyClick(chart().table, Qt::Key_Down);
    const calc::ChartRow& next = chart().rows()[static_cast<std::size_t>(quarterInch) + 1];
    EXPECT_TRUE(panel.summary->text().startsWith(QString::fromStdString(next.thread.designation) +
                                                 QChar(0x00A0)));
    chooseSeries(IsoCoarse);
    EXPECT_EQ(panel.summary->text(), texts.listChooseRow);
    EXPECT_EQ(panel.trains->rowCount(), 0);
}

TEST_F(ChartTest, APitchWithoutAMountableTrainSaysSo) {
    // Two gears only: the one train they make is far from most pitches.
    std::array<const char*, 32> gears{};
    gears.fill("");
    gears[0] = "40";
    gears[1] = "50";
    typeGearList(gears);
    openChart();
    chooseSeries(IsoCoarse);
    const ui::ChartTexts& texts = ui::FrenchChartTexts();
    int none = -1;
    for (std::size_t r = 0; r < chart().rows().size(); ++r) {
        if (!chart().rows()[r].best && !chart().rows()[r].error) {
            none = static_cast<int>(r);
            break;
        }
    }
    ASSERT_GE(none, 0);
    clickCell(none, 0);
    EXPECT_EQ(chart().trainList->summary->text(),
              texts.listNone.arg(QString::fromStdString(
                  chart().rows()[static_cast<std::size_t>(none)].thread.designation)));
    EXPECT_EQ(chart().trainList->trains->rowCount(), 0);
}

TEST_F(ChartTest, TheTrainListFollowsTheLanguage) {
    openChartOnFullGears();
    chooseSeries(Unc);
    clickCell(rowOf("1/4-20 UNC"), 0);
    choose(window().Option1); // German
    const ui::ChartTexts& german = ui::GermanChartTexts();
    ui::TrainListPanel& panel = *chart().trainList;
    EXPECT_EQ(panel.title(), "Alle montierbaren Radsätze");
    EXPECT_TRUE(panel.summary->text().startsWith("1/4-20 UNC: "));
    EXPECT_EQ(panel.trains->horizontalHeaderItem(0)->text(), german.train);
    EXPECT_EQ(panel.trains->item(0, 3)->text(), german.passed);
    EXPECT_TRUE(panel.trains->item(0, 2)->text().endsWith(german.threadsPerInch));
}
