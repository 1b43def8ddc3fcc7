// SPDX-License-Identifier: GPL-3.0-or-later
// A row of the chart sent to the main window: its unit chosen by the option
// buttons, its pitch in the pitch box, then the main window's calculation.

#include "chart_fixture.h"

#include "calc/gear_calc.h"
#include "ui/chart/chart_rows.h"
#include "ui/texts/number_text.h"

#include <QTest>

namespace {

constexpr int IsoCoarse = 0;
constexpr int Unc = 2;

} // namespace

TEST_F(ChartTest, ARowSentToTheMainWindowSetsItsUnitAndPitchAndCalculates) {
    openChartOnFullGears();
    EXPECT_FALSE(chart().sendToMain->isEnabled()) << "no row is chosen yet";

    chooseSeries(Unc);
    const int quarterInch = clickRowOf("1/4-20 UNC");
    ASSERT_GE(quarterInch, 0);
    ASSERT_TRUE(chart().sendToMain->isEnabled());
    QTest::mouseClick(chart().sendToMain, Qt::LeftButton);
    Vortan& w = window();
    EXPECT_TRUE(w.Impe->value());
    EXPECT_EQ(w.FILET_CHOIX->caption(), "2");
    EXPECT_EQ(w.Pitch->text(), "20");
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(w.TargetTpi, 20);

    // A metric row, by a double click on it. Another series starts with no
    // row chosen.
    chooseSeries(IsoCoarse);
    EXPECT_EQ(chart().table->currentRow(), -1);
    EXPECT_FALSE(chart().sendToMain->isEnabled());
    const int m8 = rowOf("M8");
    ASSERT_GE(m8, 0);
    doubleClickCell(m8, 0);
    EXPECT_TRUE(w.Metr->value());
    EXPECT_EQ(w.FILET_CHOIX->caption(), "1");
    EXPECT_EQ(w.Pitch->text(), "1.25");
    EXPECT_TRUE(showsGreen());

    // The main window shows its own classic list, not the chart's.
    const calc::CalculationRun classic = calc::CalculateTrains(
        windowGears(), calc::SixteenTpiLeadPitch, calc::TargetTpiFromMillimetres(1.25).value());
    for (std::size_t i = 0; i < classic.ResultList.size(); ++i) {
        const calc::ResultSlot& shown = w.ResultList[i];
        const calc::ResultSlot& wanted = classic.ResultList[i];
        ASSERT_TRUE(calc::SameTrain(shown, wanted) && shown.Accuracy == wanted.Accuracy &&
                    shown.RealTpi == wanted.RealTpi)
            << "slot " << i;
    }
    const calc::ResultSlot& first = classic.ResultList[0];
    EXPECT_EQ(row(0),
              QStringList({"1", ui::GeneralNumberText(first.A), ui::GeneralNumberText(first.B),
                           ui::GeneralNumberText(first.C), ui::GeneralNumberText(first.D),
                           ui::PercentText(1 - first.Accuracy), row(0)[6]}));
}

TEST_F(ChartTest, APitchIsSentInTheUserLocale) {
    LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    type(window().vmm, "1,5");
    openChart();
    chooseSeries(IsoCoarse);
    const int m8 = clickRowOf("M8");
    ASSERT_GE(m8, 0);
    QTest::mouseClick(chart().sendToMain, Qt::LeftButton);
    EXPECT_EQ(window().Pitch->text(), "1,25");
    EXPECT_TRUE(showsGreen());
    EXPECT_EQ(window().TargetTpi, calc::TargetTpiFromMillimetres(1.25).value());
}
