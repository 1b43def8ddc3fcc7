// SPDX-License-Identifier: GPL-3.0-or-later
// The chart speaks the main window's language and follows its changes: its
// own texts, its headings, the words inside its rows, the check panel and the
// main window's menu entry.

#include "chart_fixture.h"

#include "ui/chart/gear_suggestion_panel.h"
#include "ui/chart/train_check_panel.h"
#include "ui/texts/chart_texts.h"

#include <QAction>
#include <QHeaderView>

namespace {

// Switches the main window's language and compares what the chart shows with texts written out
// here and with the text tables. One test takes an open chart through four languages, another
// chooses the language before the chart exists, and the last checks the tables themselves without
// a window. Together they separate a text that is wrong in its table from one that the window
// fails to renew.
constexpr int Unc = 2;

// One language: the button that chooses it, the function that gives its table, and some texts as
// they must appear. The button is a pointer to member, so the cases can be listed before any
// window exists. The strings are written out instead of read from the table, so a wrong entry in
// the table fails as well.
struct ChartLanguageCase {
    const char* language;
    toolkit::OptionButton* Vortan::*button;
    const ui::ChartTexts& (*texts)();
    QString title, designation, unc, send, exact, inchPitch;
};

// French stands last because the window starts in it: as the first case it would pass without any
// change having been followed.
std::vector<ChartLanguageCase> languageCases() {
    return {
        {"English", &Vortan::Option6, &ui::EnglishChartTexts, "Threading chart", "Designation",
         "UNC, unified coarse", "Send to &main window", "exact", "20 tpi"},
        {"German", &Vortan::Option1, &ui::GermanChartTexts, "Gewindetabelle", "Bezeichnung",
         "UNC, Unified Grobgewinde", "Ins &Hauptfenster übernehmen", "genau", "20 GpZ"},
        {"Hungarian", &Vortan::Option2, &ui::HungarianChartTexts, "Menettáblázat", "Megnevezés",
         "UNC, egységes normál menet", "&Küldés a főablakba", "pontos", "20 tpi"},
        {"French", &Vortan::Option5, &ui::FrenchChartTexts, "Tableau des filetages", "Désignation",
         "UNC, unifié à pas gros", "En&voyer à la fenêtre principale", "exact", "20 F/po"},
    };
}

} // namespace

TEST_F(ChartTest, TheChartFollowsTheMainWindowsLanguage) {
    openChartOnFullGears();
    chooseSeries(Unc);
    const int quarterInch = rowOf("1/4-20 UNC");
    ASSERT_GE(quarterInch, 0);
    // A copy, because rows() refers to the chart's own rows, which would otherwise be compared
    // with themselves.
    const std::vector<calc::ChartRow> rows = chart().rows();
    auto* entry = window().findChild<QAction*>("openChart");
    ASSERT_NE(entry, nullptr);

    for (const ChartLanguageCase& c : languageCases()) {
        SCOPED_TRACE(c.language);
        // Applies the pointer to member to this test's window, which gives the button to choose.
        choose(window().*c.button);
        const ui::ChartTexts& texts = c.texts();
        ui::ChartWindow& w = chart();
        EXPECT_EQ(w.windowTitle(), c.title);
        EXPECT_EQ(w.table->horizontalHeaderItem(0)->text(), c.designation);
        EXPECT_EQ(w.series->itemText(Unc), c.unc);
        // New names for the entries must not move the choice to another series.
        EXPECT_EQ(w.series->currentIndex(), Unc);
        EXPECT_EQ(w.sendToMain->text(), c.send);
        // Column 1 is the pitch with its unit and column 6 the mark. The same row must read 20 tpi
        // in English and 20 GpZ in German, so words inside the rows have to be renewed too.
        EXPECT_EQ(chartRow(quarterInch)[1], c.inchPitch);
        EXPECT_EQ(chartRow(quarterInch)[6], c.exact);
        EXPECT_EQ(w.check->title(), texts.checkTitle);
        // The rules are numbered from 1 on the screen, so index 2 carries the number 3.
        EXPECT_EQ(w.check->rules[2]->text(), "3. " + texts.fitRules[2]);
        EXPECT_EQ(w.suggestion->search->text(), texts.suggest);
        EXPECT_EQ(w.closeButton->text(), texts.close);
        // Section 0 is the text before the first placeholder. What follows depends on the gears
        // and the lead screw, so only this fixed beginning is compared.
        EXPECT_TRUE(w.machine->text().startsWith(texts.machineLine.section("%1", 0, 0)))
            << w.machine->text().toStdString();
        EXPECT_EQ(entry->text(), texts.openChart);
        EXPECT_EQ(w.rows().size(), rows.size()) << "a language change recomputes nothing";
    }
}

TEST_F(ChartTest, AChartOpenedLaterSpeaksTheLanguageChosenBefore) {
    // Chosen while no chart is open, so the chart must take up the language when it is made and
    // cannot rely on being told of a change.
    choose(window().Option1);
    openChart();
    EXPECT_EQ(chart().windowTitle(), "Gewindetabelle");
    EXPECT_EQ(chart().series->itemText(0), "ISO metrisches Regelgewinde");
}

TEST(ChartTexts, EveryLanguageFillsEveryText) {
    for (const ui::ChartTexts* texts : {&ui::FrenchChartTexts(), &ui::EnglishChartTexts(),
                                        &ui::GermanChartTexts(), &ui::HungarianChartTexts()}) {
        // The texts are listed by hand: one added to ChartTexts is checked only once it is added
        // here as well.
        const QString all[] = {texts->openChart,
                               texts->title,
                               texts->seriesLabel,
                               texts->ownList,
                               texts->ownListHint,
                               texts->makeChart,
                               texts->machineLine,
                               texts->noGears,
                               texts->designation,
                               texts->pitch,
                               texts->train,
                               texts->deviation,
                               texts->realPitch,
                               texts->others,
                               texts->mark,
                               texts->millimetres,
                               texts->threadsPerInch,
                               texts->anyGear,
                               texts->rowStopped,
                               texts->sendToMain,
                               texts->checkTitle,
                               texts->checkPitch,
                               texts->checkCut,
                               texts->checkDeviation,
                               texts->checkNoPitch,
                               texts->checkNotNumber,
                               texts->checkPitchNotNumber,
                               texts->passed,
                               texts->failed,
                               texts->suggestTitle,
                               texts->suggest,
                               texts->cancel,
                               texts->suggestFrom,
                               texts->suggestTo,
                               texts->suggestionFound,
                               texts->suggestedTeeth,
                               texts->suggestedExact,
                               texts->suggestedPitches,
                               texts->noBetterGear,
                               texts->rangeReversed,
                               texts->noEmptySlot,
                               texts->suggestionStopped,
                               texts->print,
                               texts->exportCsv,
                               texts->close,
                               texts->csvTitle,
                               texts->csvFilter,
                               texts->csvSaved,
                               texts->csvFailed,
                               texts->fileNoFolder,
                               texts->fileNoPermission,
                               texts->fileReadOnlyDisk,
                               texts->fileDiskFull,
                               texts->fileNameTaken,
                               texts->fileIoError,
                               texts->badPitch,
                               texts->badPitches,
                               texts->quoted,
                               texts->cancelChart,
                               texts->pageNumber};
        for (const QString& text : all) {
            // The title in the message tells which language has the gap.
            EXPECT_FALSE(text.isEmpty()) << texts->title.toStdString();
        }
        // The braces hold pointers to lists, so that no list is copied; a further list of the same
        // type can be added beside this one.
        for (const auto* list : {&texts->seriesNames}) {
            for (const QString& name : *list) {
                EXPECT_FALSE(name.isEmpty()) << texts->title.toStdString();
            }
        }
        for (const QString& mark : texts->marks) {
            EXPECT_FALSE(mark.isEmpty());
        }
        for (const QString& rule : texts->fitRules) {
            EXPECT_FALSE(rule.isEmpty());
        }
        // Every placeholder that the window fills is there.
        EXPECT_TRUE(texts->machineLine.contains("%3"));
        // One placeholder is looked for in each text. This one is filled with four values and
        // noBetterGear with three, hence %4 and %3. QString::arg replaces the lowest number left,
        // so a text short of a placeholder would lose a value.
        EXPECT_TRUE(texts->suggestionFound.contains("%4"));
        EXPECT_TRUE(texts->noBetterGear.contains("%3"));
        EXPECT_TRUE(texts->csvFailed.contains("%2"));
        EXPECT_TRUE(texts->pageNumber.contains("%2"));
        EXPECT_TRUE(texts->checkCut.contains("%2"));
    }
    // Addresses are compared, not contents: the lookup must hand out the very table that the
    // language's own function gives.
    EXPECT_EQ(&ui::ChartTextsFor(ui::Language::German), &ui::GermanChartTexts());
    EXPECT_EQ(&ui::ChartTextsFor(ui::Language::French), &ui::FrenchChartTexts());
}
