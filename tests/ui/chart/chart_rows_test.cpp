// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's rows: for each pitch the first train of the complete search on
// the main window's gears and lead screw, with its deviation, real pitch,
// the number of other trains and its mark.

#include "chart_fixture.h"

#include "calc/complete_search.h"
#include "calc/unit_conversion.h"
#include "ui/chart/chart_inputs.h"
#include "ui/chart/chart_rows.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/number_text.h"

#include <QMessageBox>
#include <QTest>

namespace {

constexpr int IsoCoarse = 0;
constexpr int Unc = 2;
constexpr int OwnList = static_cast<int>(calc::AllThreadSeries.size()); // after the series

// The row's texts as the engine's own chart gives them.
QStringList expectedRow(const calc::ChartRow& row) {
    const ui::ChartRowTexts cells = ui::RowTexts(row, ui::FrenchChartTexts());
    return QStringList(cells.begin(), cells.end());
}

} // namespace

TEST_F(ChartTest, EachRowHoldsTheBestTrainOfTheCompleteSearch) {
    openChartOnFullGears();
    for (const int series : {IsoCoarse, Unc}) {
        SCOPED_TRACE(series);
        chooseSeries(series);
        const auto& pitches = calc::SeriesPitches(calc::AllThreadSeries[series]);
        const std::vector<calc::ChartRow> expected =
            calc::MakeChart(windowGears(), {16, calc::PitchUnit::ThreadsPerInch}, pitches);
        ASSERT_EQ(chart().table->rowCount(), static_cast<int>(pitches.size()));
        for (std::size_t r = 0; r < pitches.size(); ++r) {
            SCOPED_TRACE(pitches[r].designation);
            const calc::CompleteOutcome complete = calc::CompleteSearch(
                windowGears(), calc::SixteenTpiLeadPitch, calc::TargetTpiOf(pitches[r]).value());
            ASSERT_FALSE(complete.trains.empty());
            const calc::ResultSlot& best = complete.trains.front();
            const QStringList shown = chartRow(static_cast<int>(r));
            EXPECT_EQ(shown, expectedRow(expected[r]));
            EXPECT_EQ(shown[0], QString::fromStdString(pitches[r].designation));
            EXPECT_EQ(shown[2], ui::TrainText(best, ui::FrenchChartTexts()));
            EXPECT_EQ(shown[3], *ui::DeviationText(best.Accuracy,
                                                   expected[r].mark == calc::ChartMark::Exact));
            EXPECT_EQ(shown[5], QString::number(complete.trains.size() - 1));
            EXPECT_EQ(shown[6], ui::FrenchChartTexts().marks[static_cast<int>(expected[r].mark)]);
        }
    }
}

TEST_F(ChartTest, RowsShowPitchesAndRealPitchesInTheirOwnUnit) {
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    // M8: 1.25 mm, which this gear set cuts exactly.
    const int m8 = rowOf("M8");
    ASSERT_GE(m8, 0);
    EXPECT_EQ(chartRow(m8)[1], "1.25 mm");
    EXPECT_EQ(chartRow(m8)[4], "1.25 mm");
    EXPECT_EQ(chartRow(m8)[6], "exact");
    chooseSeries(Unc);
    const int quarterInch = rowOf("1/4-20 UNC");
    ASSERT_GE(quarterInch, 0);
    EXPECT_EQ(chartRow(quarterInch)[1], "20 F/po");
    EXPECT_TRUE(chartRow(quarterInch)[4].endsWith(" F/po"))
        << chartRow(quarterInch)[4].toStdString();
}

TEST(ChartRowTexts, AnExactTrainShowsNoDeviationAndItsPitchRoundedWhateverItsLastBits) {
    struct Case {
        double Accuracy, RealTpi;
        calc::PitchUnit unit;
        bool exact;
        const char* deviation;
        const char* realPitch;
    };
    const double justOver = std::nextafter(1.0, 2.0);
    const double justUnder = std::nextafter(1.0, 0.0);
    const Case cases[] = {
        {justOver, std::nextafter(16.0, 0.0), calc::PitchUnit::ThreadsPerInch, true, "0.00000%",
         "16 tpi"},
        {justUnder, std::nextafter(16.0, 32.0), calc::PitchUnit::ThreadsPerInch, true, "0.00000%",
         "16 tpi"},
        {1, 20.32, calc::PitchUnit::Millimetres, true, "0.00000%", "1.25 mm"},
        // Not exact: the sign and the figures stay.
        {1.0012345, 16.0197, calc::PitchUnit::ThreadsPerInch, false, "-0.12345%", "16.0197 tpi"},
        {0.998, 12.345674, calc::PitchUnit::ThreadsPerInch, false, "0.20000%", "12.34567 tpi"},
        // The double of 12.345675 lies just below it: correctly rounded, 12.34567.
        {0.998, 12.345675, calc::PitchUnit::ThreadsPerInch, false, "0.20000%", "12.34567 tpi"},
        {0.998, 12.345665, calc::PitchUnit::ThreadsPerInch, false, "0.20000%", "12.34567 tpi"},
        // 2e-9 off is not exact: it shows the decimals it needs, never -0.00000%.
        {1 + 2e-9, 16, calc::PitchUnit::ThreadsPerInch, false, "-0.0000002%", "16 tpi"},
    };
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realPitch);
        EXPECT_EQ(*ui::DeviationText(c.Accuracy, c.exact), QLatin1String(c.deviation));
        EXPECT_EQ(*ui::RealPitchText(c.RealTpi, c.unit, ui::EnglishChartTexts()),
                  QLatin1String(c.realPitch));
    }
    // The command line's texts in the user's notation.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(*ui::DeviationText(1 + 2e-9, false), "-0,0000002%");
    EXPECT_EQ(
        *ui::RealPitchText(12.345675, calc::PitchUnit::ThreadsPerInch, ui::EnglishChartTexts()),
        "12,34567 tpi");
    QLocale::setDefault(saved);
}

TEST_F(ChartTest, AnOwnListGivesTwoGearTrainsAndRowsWithoutATrain) {
    std::array<const char*, 32> gears{};
    gears.fill("0");
    for (std::size_t i = 0; i < 4; ++i) {
        gears[i] = i == 0 ? "40" : "50";
    }
    typeGearList(gears);
    openChart();
    chooseSeries(OwnList);
    // 1.2 mm on the 1.5 mm screw: 40 drives 50 through an idler, the only way
    // these gears reach it. No train reaches 0.05 mm. A pitch of 0 mm stops
    // its own search, not the chart.
    QTest::keyClicks(chart().ownPitches, "1.2mm 0.05MM 25.4tpi 0mm");
    QTest::keyClick(chart().ownPitches, Qt::Key_Return);
    ASSERT_EQ(chart().table->rowCount(), 4);
    const QStringList same = chartRow(0);
    EXPECT_EQ(same[0], "1.2mm");
    EXPECT_EQ(same[1], "1.2 mm");
    EXPECT_EQ(same[2], "40-quelconque-50");
    EXPECT_EQ(same[4], "1.2 mm");
    EXPECT_EQ(same[6], "exact");
    EXPECT_EQ(chartRow(1), QStringList({"0.05MM", "0.05 mm", "", "", "", "",
                                        "aucun à 1\u00A0% près", "", "", ""}));
    EXPECT_EQ(chartRow(2)[1], "25.4 F/po");
    EXPECT_EQ(chartRow(3),
              QStringList({"0mm", "0 mm", "", "", "", "", "calcul interrompu", "", "", ""}));
    EXPECT_EQ(chart().table->item(3, 6)->toolTip(), ui::FrenchMessages().divisionByZero);
}

TEST_F(ChartTest, AWordThatIsNoPitchIsNamedAndTheChartStaysAsItWas) {
    openChart();
    chooseSeries(OwnList - 1);
    const int before = chart().table->rowCount();
    ASSERT_GT(before, 0);
    chooseSeries(OwnList);
    // "20 tpi" would be a pitch; "20 inch" is none.
    QTest::keyClicks(chart().ownPitches, "1.25mm 20 inch");
    QTest::mouseClick(chart().makeChart, Qt::LeftButton);
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    // Every word that is none, each named, and the form with the locale's decimals.
    EXPECT_EQ(box->text(), QString::fromUtf8("La liste personnelle de pas contient des mots qui ne "
                                             "sont pas des pas\u00A0: «\u00A020\u00A0», "
                                             "«\u00A0inch\u00A0». Écrire chaque pas comme un "
                                             "nombre suivi de mm ou de tpi, par exemple\u00A0: "
                                             "1.25mm 0.8mm 20tpi"));
    takeMessage();
    EXPECT_EQ(chart().table->rowCount(), before);
}

TEST(OwnPitchList, EveryWordThatIsNoPitchIsNamedInTheOrderWritten) {
    struct Case {
        const char* text;
        QStringList badWords;
        std::vector<std::string> pitches; // when every word reads
    };
    // The German locale: a decimal comma; a period decimal is no number there.
    const LocaleScope german(QLocale(QLocale::German, QLocale::Germany));
    const std::vector<Case> cases{
        {"1,75 mm 20 tpi 1,25mm", {}, {"1,75 mm", "20 tpi", "1,25mm"}},
        {"1.5mm 20 x 1,25 mm", {"1.5mm", "20", "x"}, {}},
        {"abc 1,5mm 2.5 mm zz", {"abc", "2.5 mm", "zz"}, {}},
        {"\t12 TPI\n", {}, {"12 TPI"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ui::OwnPitches own = ui::ReadOwnPitches(QString::fromUtf8(c.text));
        EXPECT_EQ(own.badWords, c.badWords);
        std::vector<std::string> pitches;
        for (const calc::ThreadPitch& pitch : own.pitches) {
            pitches.push_back(pitch.designation);
        }
        EXPECT_EQ(pitches, c.pitches);
    }
    // One word, and the example in the locale's decimals.
    EXPECT_EQ(ui::BadPitchesText(ui::EnglishChartTexts(), {"20"}),
              "The own list of pitches holds \"20\", which is not a pitch. Write each pitch as a "
              "number followed by mm or tpi, for example: 1,25mm 0,8mm 20tpi");
}

TEST_F(ChartTest, ARefusedLeadScrewSaysWhyAndEmptiesTheChart) {
    openChart();
    ASSERT_GT(chart().table->rowCount(), 0);
    type(window().vmm, "abc");
    QTest::mouseClick(chart().makeChart, Qt::LeftButton);
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), ui::FrenchMessages().typeMismatch);
    takeMessage();
    EXPECT_EQ(chart().table->rowCount(), 0);
    EXPECT_EQ(chart().machine->text(), ui::FrenchMessages().typeMismatch);
}

TEST_F(ChartTest, TheChartReadsTheGearBoxesAsTheCalculationDoes) {
    // Blanks inside a number are ignored, a comma ends it, a word reads as 0.
    std::array<const char*, 32> gears{};
    gears.fill("0");
    gears[0] = "4 0";
    gears[1] = "60,5";
    gears[2] = "abc";
    gears[24] = "20";
    gears[25] = "40";
    typeGearList(gears);
    openChart();
    EXPECT_EQ(windowGears()[0], 40);
    EXPECT_EQ(windowGears()[1], 60);
    EXPECT_EQ(windowGears()[2], 0);
    EXPECT_EQ(chart().machine->text(), "Vis mère\u00A0: 1.5 mm     Engrenages\u00A0: 40 60     "
                                       "Combinés\u00A0: 20/40");
}
