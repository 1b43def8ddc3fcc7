// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window's thread dial and starts: typed in, remembered, and
// answered in the rows and the check panel in each language.

#include "chart_fixture.h"

#include "settings/preferences.h"
#include "ui/chart/chart_rows.h"
#include "ui/chart/table_keys.h"
#include "ui/chart/train_check_panel.h"
#include "ui/texts/chart_texts.h"
#include "ui/window/vortan.h"

#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The choice given to chooseSeries; the chart it makes has the M6 row that both window tests look
// up.
constexpr int IsoCoarse = 0;

// Both window tests type into the same three boxes, whose values go to the preferences and so
// outlast the window. The fixture therefore pairs a helper that types a value with a TearDown that
// takes the stored values back.
class ChartWorkshopTest : public ChartTest {
protected:
    void TearDown() override {
        // The preferences are the test home's: the next test starts without a dial.
        settings::Preferences preferences;
        // Zero teeth stands for no dial. Left at 16, or with the starts left at 2, the first
        // test's expectation of hidden columns on opening would fail.
        preferences.setValue(settings::preference::ChartDialTeeth, 0);
        preferences.setValue(settings::preference::ChartDialLines, 1);
        preferences.setValue(settings::preference::ChartStarts, 1);
        ChartTest::TearDown();
    }

    // Replaces a spin box's value by key presses, then waits for the chart.
    void typeValue(QSpinBox* box, int value) {
        box->setFocus();
        // Selecting the old text first makes the typed digits replace it; without that, 16 would
        // be added to the digits already in the box.
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, QString::number(value));
        // Return makes the spin box take the typed text as its value and report the editing as
        // finished.
        QTest::keyClick(box, Qt::Key_Return);
        // Callers read the table straight after this, so the chart has to be up to date before it
        // returns.
        waitForChart();
    }
};

TEST_F(ChartWorkshopTest, TheDialAndTheStartsAreAnsweredInTheRowsAndRemembered) {
    // The expected answers below are English literals, so the language is chosen before the chart
    // opens.
    choose(window().Option6);
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    EXPECT_TRUE(chart().table->isColumnHidden(ui::DialColumn)) << "no dial yet";
    EXPECT_TRUE(chart().table->isColumnHidden(ui::IndexColumn)) << "one start";

    typeValue(chart().dialTeeth, 16);
    typeValue(chart().dialLines, 1);
    EXPECT_FALSE(chart().table->isColumnHidden(ui::DialColumn));
    // The row number is kept for the whole test: typing the starts changes the row's cells, not
    // its place.
    const int m6 = rowOf("M6");
    ASSERT_GE(m6, 0);
    const QStringList row = chartRow(m6);
    EXPECT_EQ(row[ui::FitColumn], "any length");
    // With one line on the dial a whole turn is the shortest step between marks, so the answer
    // counts turns.
    EXPECT_EQ(row[ui::DialColumn],
              "the same line after 5 turns; safer: keep the half nut closed and reverse");

    typeValue(chart().starts, 2);
    EXPECT_FALSE(chart().table->isColumnHidden(ui::IndexColumn));
    const QStringList twoStarts = chartRow(m6);
    // The gears found for the row decide which answer applies: a number of teeth to turn gear A
    // by, or, without one, a move of the top slide by the 1 mm pitch. Either is right here.
    EXPECT_TRUE(twoStarts[ui::IndexColumn].startsWith("turn gear A by ") ||
                twoStarts[ui::IndexColumn] == "advance the top slide by one pitch, 1 mm")
        << twoStarts[ui::IndexColumn].toStdString();
    // Two starts make the lead 2 mm instead of 1 mm, and the wait until the carriage and the
    // thread agree again doubles from 5 turns to 10.
    EXPECT_EQ(twoStarts[ui::DialColumn],
              "the same line after 10 turns; safer: keep the half nut closed and reverse");

    // Read through a new object. The fallback 0 differs from the expected 16, 1 and 2, so a value
    // that was not stored cannot pass.
    const settings::Preferences preferences;
    EXPECT_EQ(preferences.value(settings::preference::ChartDialTeeth, 0).toInt(), 16);
    EXPECT_EQ(preferences.value(settings::preference::ChartDialLines, 0).toInt(), 1);
    EXPECT_EQ(preferences.value(settings::preference::ChartStarts, 0).toInt(), 2);

    // The check panel of the row says the same.
    clickCell(m6, 0);
    EXPECT_EQ(chart().check->fitLength->text(), "any length");
    // Compared with the cells and not with literals, so the panel and the table cannot drift apart
    // unnoticed.
    EXPECT_EQ(chart().check->dialAdvice->text(), twoStarts[ui::DialColumn]);
    EXPECT_EQ(chart().check->indexing->text(), twoStarts[ui::IndexColumn]);
}

TEST_F(ChartWorkshopTest, TheAnswersSpeakTheWindowsLanguage) {
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    // The dial is typed once, before the loop; each change of language must then put the existing
    // answers into the new words.
    typeValue(chart().dialTeeth, 16);
    typeValue(chart().dialLines, 1);
    const struct {
        // A pointer to member, because the window that holds the button belongs to the running
        // test.
        toolkit::OptionButton* Vortan::*option;
        const ui::ChartTexts& (*texts)();
        const char* anyLength;
        const char* heading;
    } languages[] = {
        {&Vortan::Option5, &ui::FrenchChartTexts, "toute longueur", "Longueur utile"},
        {&Vortan::Option6, &ui::EnglishChartTexts, "any length", "Fit"},
        {&Vortan::Option1, &ui::GermanChartTexts, "jede Länge", "Passlänge"},
        {&Vortan::Option2, &ui::HungarianChartTexts, "bármilyen hosszon", "Tűréshossz"},
    };
    for (const auto& language : languages) {
        SCOPED_TRACE(language.anyLength);
        choose(window().*language.option);
        const int m6 = rowOf("M6");
        ASSERT_GE(m6, 0);
        const QStringList row = chartRow(m6);
        EXPECT_EQ(row[ui::FitColumn], QString::fromUtf8(language.anyLength));
        // The heading is read from its own data role, not from the text that the header displays.
        EXPECT_EQ(chart()
                      .table->horizontalHeaderItem(ui::FitColumn)
                      ->data(ui::FullHeadingRole)
                      .toString(),
                  QString::fromUtf8(language.heading));
        const ui::ChartTexts& t = language.texts();
        // Start and end are compared apart, which leaves the joint between the two sentences
        // unchecked. The 5 is the same count of turns as in the English test above.
        EXPECT_TRUE(row[ui::DialColumn].startsWith(t.dialSameLineAfter.arg(5)))
            << row[ui::DialColumn].toStdString();
        EXPECT_TRUE(row[ui::DialColumn].endsWith(t.dialSafer));
    }
}

TEST(ChartWorkshopTexts, OrdinalsAndFitLengthsInEachLanguage) {
    calc::WorkshopAnswers answers;
    // The first value says that any moment will do, the second gives the count of dial lines. Of 8
    // lines, 4 are half a turn, and no safer way is added; 22 lines are 2.75 turns, and it is.
    answers.dial = calc::DialAdvice{false, 4};
    const calc::ThreadDial dial{16, 8};
    EXPECT_EQ(ui::DialText(answers, dial, ui::EnglishChartTexts()), "every 4th line");
    EXPECT_EQ(ui::DialText(answers, dial, ui::GermanChartTexts()), "jeder 4. Strich");
    EXPECT_EQ(ui::DialText(answers, dial, ui::HungarianChartTexts()), "minden 4. vonásnál");
    EXPECT_EQ(ui::DialText(answers, dial, ui::FrenchChartTexts()), "un trait sur 4");
    answers.dial = calc::DialAdvice{false, 22};
    EXPECT_EQ(ui::DialText(answers, dial, ui::EnglishChartTexts()),
              "every 22nd line; safer: keep the half nut closed and reverse");
    // The first value decides: the count of 0 does not show up in the text.
    answers.dial = calc::DialAdvice{true, 0};
    EXPECT_EQ(ui::DialText(answers, dial, ui::EnglishChartTexts()), "any moment");

    calc::WorkshopAnswers off;
    // 18.186 is given with one decimal and 133.8 with none, three significant figures in both
    // cases.
    off.fitLengthMm = 18.186;
    EXPECT_EQ(ui::FitText(off, ui::EnglishChartTexts()), "good for 18.2 mm");
    off.fitLengthMm = 133.8;
    EXPECT_EQ(ui::FitText(off, ui::EnglishChartTexts()), "good for 134 mm");
    EXPECT_EQ(
        ui::IndexText(off, {"M6", 1, calc::PitchUnit::Millimetres}, 2, ui::EnglishChartTexts()),
        "advance the top slide by one pitch, 1 mm");
    off.indexTeeth = 30;
    EXPECT_EQ(
        ui::IndexText(off, {"M6", 1, calc::PitchUnit::Millimetres}, 2, ui::EnglishChartTexts()),
        "turn gear A by 30 teeth");
    // With a single start there is nothing to index, so the text is empty although indexTeeth
    // still holds 30.
    EXPECT_EQ(
        ui::IndexText(off, {"M6", 1, calc::PitchUnit::Millimetres}, 1, ui::EnglishChartTexts()),
        "");
}

} // namespace
