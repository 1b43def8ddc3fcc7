// SPDX-License-Identifier: GPL-3.0-or-later
// The check panel: a train typed in gives the pitch it cuts, its deviation
// from the wanted pitch and the five fit tests, each with its rule.

#include "chart_fixture.h"

#include "calc/train_check.h"
#include "ui/chart/chart_rows.h"
#include "ui/chart/train_check_panel.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/number_text.h"

#include <QTest>

namespace {

struct FitCase {
    const char* train[4];
    std::array<bool, 5> passed;
};

// One failing train for each test, a two-gear train that the last three tests
// leave alone, and one whose idler side is too small.
const FitCase FitCases[] = {
    {{"70", "127", "40", "35"}, {false, true, true, true, true}},
    {{"35", "65", "127", "80"}, {true, false, true, true, true}},
    {{"36", "34", "33", "36"}, {true, true, false, true, true}},
    {{"40", "28", "50", "35"}, {true, true, true, false, true}},
    {{"80", "20", "30", "35"}, {true, true, true, true, false}},
    {{"40", "0", "0", "50"}, {true, true, true, true, true}},
    {{"40", "0", "0", "12"}, {false, true, true, true, true}},
};

} // namespace

class ChartCheckTest : public ChartTest {
protected:
    ui::TrainCheckPanel& panel() { return *chart().check; }
    void typeTrain(const char* const (&train)[4]) {
        ui::TrainCheckPanel& p = panel();
        const std::array<QLineEdit*, 4> boxes{p.A, p.B, p.C, p.D};
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            typeText(boxes[i], QString::fromLatin1(train[i]));
        }
    }
};

TEST_F(ChartCheckTest, EachFitTestIsPassedOrFailedWithItsRuleShown) {
    openChart();
    const ui::ChartTexts& texts = ui::FrenchChartTexts();
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(panel().rules[i]->text(), QString::number(i + 1) + ". " + texts.fitRules[i]);
    }
    for (const FitCase& c : FitCases) {
        SCOPED_TRACE(c.train[0] + std::string("-") + c.train[1] + "-" + c.train[2] + "-" +
                     c.train[3]);
        typeTrain(c.train);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(panel().results[i]->text(), c.passed[i] ? texts.passed : texts.failed)
                << "test " << i + 1;
        }
    }
}

TEST_F(ChartCheckTest, TheTrainGivesItsPitchInBothUnitsAndItsDeviation) {
    openChart();
    const ui::ChartTexts& texts = ui::FrenchChartTexts();
    typeTrain({"40", "45", "60", "80"}); // 1 mm on the 1.5 mm screw
    EXPECT_EQ(panel().cut->text(), "Pas obtenu\u00A0: 1 mm, soit 25.4 F/po");
    EXPECT_EQ(panel().deviation->text(), texts.checkNoPitch);

    typeText(panel().wantedPitch, "1");
    QComboBox* unit = panel().wantedUnit;
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_Home);
    EXPECT_EQ(panel().deviation->text(), "Écart\u00A0: 0.00000%");

    QTest::keyClick(unit, Qt::Key_Down); // threads per inch
    typeText(panel().wantedPitch, "20");
    const calc::TrainCheck check = calc::CheckTrain(40, 45, 60, 80, 1.5 / 25.4, 20);
    ASSERT_TRUE(check.Accuracy);
    EXPECT_EQ(panel().deviation->text(),
              "Écart\u00A0: " + *ui::DeviationText(*check.Accuracy, false));
    EXPECT_EQ(panel().deviation->text(), "Écart\u00A0: -27.00000%");

    // The panel follows the main window's lead screw as it is edited.
    type(window().vmm, "3");
    EXPECT_EQ(panel().cut->text(), "Pas obtenu\u00A0: 2 mm, soit 12.7 F/po");
    choose(window().Tpi6);
    type(window().vtpi, "8");
    const calc::TrainCheck onEight = calc::CheckTrain(40, 45, 60, 80, 1.0 / 8, 20);
    EXPECT_EQ(panel().cut->text(),
              "Pas obtenu\u00A0: " +
                  *ui::RealPitchText(onEight.RealTpi, calc::PitchUnit::Millimetres, texts) +
                  ", soit " +
                  *ui::RealPitchText(onEight.RealTpi, calc::PitchUnit::ThreadsPerInch, texts));
    type(window().vtpi, "");
    EXPECT_EQ(panel().cut->text(), ui::FrenchMessages().divisionByZero);
}

TEST_F(ChartCheckTest, ABoxWithoutANumberOrAnImpossibleTrainChecksNothing) {
    openChart();
    const ui::ChartTexts& texts = ui::FrenchChartTexts();
    typeTrain({"40", "", "60", "80"});
    EXPECT_EQ(panel().cut->text(), texts.checkNotNumber.arg("B"));
    EXPECT_TRUE(panel().results[0]->text().isEmpty());
    typeTrain({"40", "45", "60", "x"});
    EXPECT_EQ(panel().cut->text(), texts.checkNotNumber.arg("D"));
    // A wanted pitch that is no number is told how to write one, as the locale does.
    typeTrain({"40", "45", "60", "80"});
    typeText(panel().wantedPitch, "1 mm");
    EXPECT_EQ(panel().deviation->text(), texts.checkPitchNotNumber.arg("1.25"));
    typeText(panel().wantedPitch, "");
    EXPECT_EQ(panel().deviation->text(), texts.checkNoPitch);
    typeTrain({"40", "45", "60", "0"});
    EXPECT_EQ(panel().cut->text(), ui::FrenchMessages().divisionByZero);
    EXPECT_TRUE(panel().results[0]->text().isEmpty());
}

TEST_F(ChartCheckTest, ADeviationTooLargeForADoubleStopsTheCheck) {
    type(window().vmm, "25.4");
    openChart();
    typeTrain({"1", "1", "1", "1"});
    QComboBox* unit = panel().wantedUnit;
    unit->setFocus();
    QTest::keyClick(unit, Qt::Key_End); // threads per inch
    // (1 - 1 / 1e-307) * 100 overflows; it showed -inf%.
    typeText(panel().wantedPitch, "1e-307");
    EXPECT_EQ(panel().cut->text(), ui::FrenchMessages().overflow);
    EXPECT_TRUE(panel().deviation->text().isEmpty()) << panel().deviation->text().toStdString();
    EXPECT_TRUE(panel().results[0]->text().isEmpty());
    // A pitch whose deviation a double holds is checked again.
    typeText(panel().wantedPitch, "1e-300");
    EXPECT_TRUE(panel().deviation->text().startsWith("Écart\u00A0: -"));
    EXPECT_TRUE(panel().deviation->text().endsWith(".00000%"));
}

TEST_F(ChartCheckTest, ChoosingARowPutsItsTrainAndPitchIntoThePanel) {
    openChartOnFullGears();
    const int m10 = rowOf("M10");
    ASSERT_GE(m10, 0);
    clickCell(m10, 2);
    const calc::ChartRow& row = chart().rows()[m10];
    ASSERT_TRUE(row.best);
    EXPECT_EQ(panel().A->text(), ui::GeneralNumberText(row.best->A));
    EXPECT_EQ(panel().D->text(), ui::GeneralNumberText(row.best->D));
    EXPECT_EQ(panel().wantedPitch->text(), "1.5");
    EXPECT_EQ(panel().wantedUnit->currentIndex(), 0);
    EXPECT_EQ(panel().deviation->text(), "Écart\u00A0: " + chartRow(m10)[3]);
    for (QLabel* result : panel().results) {
        EXPECT_EQ(result->text(), ui::FrenchChartTexts().passed) << "a chart train fits";
    }
    // The same pitches worked out again keep the row chosen.
    QTest::mouseClick(chart().makeChart, Qt::LeftButton);
    EXPECT_EQ(chart().table->currentRow(), m10);
}
