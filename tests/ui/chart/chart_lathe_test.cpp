// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window's lathe choice: the main window's gears or a named
// profile of the lathes file, whose gears, lead screw and banjo the chart and
// the check panel then use; remembered, and a damaged file reported.

#include "chart_fixture.h"
#include "fresh_lathes_file.h"
#include "long_wait.h"
#include "settings_file_states.h"

#include "calc/complete_search.h"
#include "calc/thread_series.h"
#include "settings/lathe_machine.h"
#include "settings/lathe_store.h"
#include "settings/preferences.h"
#include "ui/chart/gear_suggestion_panel.h"
#include "ui/chart/lathe_choice.h"
#include "ui/chart/train_check_panel.h"
#include "ui/chart/train_list_panel.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/lathe_messages.h"
#include "ui/window/vortan.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Stores lathe profiles, chooses them in the chart window and compares the result with the same
// work done directly by the calc functions. ReadProfile turns a profile into gears and a lead
// screw, GeometryOf gives its banjo, and MakeChart, CompleteSearch or SuggestGears then give the
// expected answer. Profiles and preferences must be written before openChart, as the tests expect
// the window to show them from the start. The number here is the first series, which serves both
// as the index in the box and in AllThreadSeries.
constexpr int IsoCoarse = 0;

// A small lathe whose banjo keeps gears 30 mm from a neighbouring shaft.
settings::LatheProfile smallLathe() {
    settings::LatheProfile profile;
    profile.name = QStringLiteral("Small lathe");
    profile.leadScrew = {2, settings::ProfileLeadScrew::Unit::Millimetres};
    profile.gears = {20, 25, 30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80};
    profile.combos = {{20, 40}};
    // Together with the distance below, this makes the banjo stricter than the default one, so
    // that some trains that fit there fail here.
    profile.geometry.shaftClearance = 30;
    profile.geometry.axisDistance = 80;
    return profile;
}

// The tooth counts of a row's best train; all -1 without one.
std::array<double, 4> bestTeeth(const calc::ChartRow& row) {
    if (!row.best) {
        // No gear has -1 teeth, so a row without a train equals only another row without one.
        return {-1, -1, -1, -1};
    }
    return {row.best->A, row.best->B, row.best->C, row.best->D};
}

// Adds a lathes file and the choice of a lathe to the chart fixture. The file object lives as long
// as the test, so the stores made in the test body and the chart window work on the same file.
class ChartLatheTest : public ChartTest {
protected:
    // Chooses an entry of the lathe box by the keyboard, and waits for its chart.
    void chooseLathe(int index) { chooseEntry(chart().lathe, index); }

    // A member is made before SetUp runs, thus before any store or chart in the test can look for
    // the file.
    FreshLathesFile lathesFile_;
};

TEST_F(ChartLatheTest, ANamedLatheGivesItsOwnChartAndCheckAndIsRemembered) {
    const settings::LatheProfile profile = smallLathe();
    // Stored before the chart is opened, so that the lathe box can list it; the main window's
    // entry and this one make the two entries counted below.
    ASSERT_EQ(settings::LatheStore().add(profile), settings::LatheStoreFault::None);
    choose(window().Option6);
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    ASSERT_EQ(chart().lathe->count(), 2);
    EXPECT_EQ(chart().lathe->itemText(0), "The main window's gears");
    EXPECT_EQ(chart().lathe->itemText(1), "Small lathe");
    EXPECT_EQ(chart().lathe->currentIndex(), 0) << "the main window's gears by default";
    EXPECT_TRUE(chart().latheFault->isHidden());

    const std::vector<calc::ThreadPitch> pitches =
        calc::SeriesPitches(calc::AllThreadSeries[IsoCoarse]);
    // The default: the main window's gears on the default banjo, as before.
    const std::vector<calc::ChartRow> classic =
        calc::MakeChart(windowGears(), {16, calc::PitchUnit::ThreadsPerInch}, pitches);
    // An ASSERT, because the loop below uses the index of one list in the other.
    ASSERT_EQ(chart().rows().size(), classic.size());
    for (std::size_t r = 0; r < classic.size(); ++r) {
        EXPECT_EQ(bestTeeth(chart().rows()[r]), bestTeeth(classic[r])) << r;
    }

    chooseLathe(1);
    // Read here from the profile itself and not from the window, so the expected chart does not
    // depend on what the window made of it.
    const calc::Outcome<ui::MachineReading> reading = ui::ReadProfile(profile);
    ASSERT_TRUE(reading);
    const std::vector<calc::ChartRow> expected = calc::MakeChart(
        reading->gears, reading->lead, pitches, {}, settings::GeometryOf(profile.geometry));
    ASSERT_EQ(chart().rows().size(), expected.size());
    // Set once a row's best train differs between the two machines. Without such a row, a chart
    // that ignored the chosen lathe would pass the comparison as well.
    bool differs = false;
    for (std::size_t r = 0; r < expected.size(); ++r) {
        EXPECT_EQ(bestTeeth(chart().rows()[r]), bestTeeth(expected[r])) << r;
        differs = differs || bestTeeth(expected[r]) != bestTeeth(classic[r]);
    }
    EXPECT_TRUE(differs) << "the lathe's chart is not the main window's";
    EXPECT_TRUE(chart().machine->text().contains("2 mm")) << chart().machine->text().toStdString();
    // The choice is kept by the lathe's name, not by its place in the box.
    EXPECT_EQ(settings::Preferences().value(settings::preference::ChartLathe, QString()),
              "Small lathe");

    // 40 50 45 60 clears the default banjo's 9 mm but not this one's 30 mm:
    // C + D = 105 teeth against B + 60.
    const ui::ChartTexts& t = ui::ChartTextsFor(ui::Language::English);
    chart().check->setTrain({40, 50, 45, 60, 0, 0});
    // The expected texts count half a millimetre of radius for each tooth. C and D give 105 / 2 =
    // 52.5 mm, while B needs 50 / 2 + 30 = 55 mm, so the test fails; with the default 9 mm it
    // needs only 34 mm.
    EXPECT_EQ(chart().check->results[0]->text(), t.failed);
    EXPECT_EQ(chart().check->results[1]->text(), t.failed);
    EXPECT_EQ(chart().check->results[2]->text(), t.passed);
    // Each test with the lathe's own numbers in millimetres.
    EXPECT_EQ(chart().check->rules[0]->text(),
              "1. B clears the lead screw's shaft: 52.5 mm ≥ 55 mm");
    // All four gears count for the reach: (40 + 50 + 45 + 60) / 2 = 97.5 mm, which is more than
    // the 80 mm between the axes.
    EXPECT_EQ(chart().check->rules[2]->text(),
              "3. The train reaches the lead screw: 97.5 mm ≥ 80 mm");
    chooseLathe(0);
    // The train was not typed again: the change of lathe alone must judge it anew, and the rule
    // goes back to its wording without numbers.
    EXPECT_EQ(chart().check->results[0]->text(), t.passed);
    EXPECT_EQ(chart().check->results[1]->text(), t.passed);
    EXPECT_EQ(chart().check->rules[0]->text(), "1. " + t.fitRules[0]);
    EXPECT_EQ(settings::Preferences().value(settings::preference::ChartLathe, QString()), "");
    for (std::size_t r = 0; r < classic.size(); ++r) {
        EXPECT_EQ(bestTeeth(chart().rows()[r]), bestTeeth(classic[r])) << r;
    }
}

// The trains of one pitch, as A-B-C-D.
std::vector<std::array<double, 4>> teethOf(const std::vector<calc::ResultSlot>& trains) {
    // The order of the trains is kept, so comparing two such lists also compares their ranking.
    std::vector<std::array<double, 4>> teeth;
    for (const calc::ResultSlot& train : trains) {
        teeth.push_back({train.A, train.B, train.C, train.D});
    }
    return teeth;
}

TEST_F(ChartLatheTest, TheTrainListAndTheGearToAddTakeTheNamedLathe) {
    const settings::LatheProfile profile = smallLathe();
    ASSERT_EQ(settings::LatheStore().add(profile), settings::LatheStoreFault::None);
    // The main window's list is full: it has no room for a gear to add.
    typeGearList(FullGearSet);
    openChart();
    chooseSeries(IsoCoarse);
    chooseLathe(1);
    const calc::Outcome<ui::MachineReading> reading = ui::ReadProfile(profile);
    ASSERT_TRUE(reading);
    const calc::BanjoGeometry geometry = settings::GeometryOf(profile.geometry);

    // A row whose trains on this banjo are not those of the default one.
    int chosen = -1;
    std::vector<calc::ResultSlot> expected;
    // Stops at the first row that will do, as chosen is then no longer negative.
    for (std::size_t r = 0; r < chart().rows().size() && chosen < 0; ++r) {
        const calc::Outcome<double> TargetTpi = calc::TargetTpiOf(chart().rows()[r].thread);
        ASSERT_TRUE(TargetTpi);
        const calc::CompleteOutcome onLathe =
            calc::CompleteSearch(reading->gears, reading->LeadPitchInch, *TargetTpi, geometry);
        // The same search without a geometry, which gives the trains on the default banjo.
        const calc::CompleteOutcome onDefault =
            calc::CompleteSearch(reading->gears, reading->LeadPitchInch, *TargetTpi);
        // The row needs at least one train, so that there is a list to compare, and another list
        // than on the default banjo, so that a panel using the wrong banjo would be noticed.
        if (!onLathe.trains.empty() && teethOf(onLathe.trains) != teethOf(onDefault.trains)) {
            chosen = static_cast<int>(r);
            expected = onLathe.trains;
        }
    }
    // Without such a row the comparisons below would prove nothing, so the test ends here.
    ASSERT_GE(chosen, 0);
    clickCell(chosen, 0);
    ui::TrainListPanel& list = *chart().trainList;
    EXPECT_EQ(teethOf(list.shownTrains()), teethOf(expected));
    ASSERT_EQ(list.trains->rowCount(), static_cast<int>(expected.size()));
    const ui::ChartTexts& t = ui::FrenchChartTexts();
    for (int r = 0; r < list.trains->rowCount(); ++r) {
        // The columns from 3 on hold the fit tests. Each listed train was found for this banjo, so
        // each of them must read as passed.
        for (int c = 3; c < ui::TrainListPanel::ColumnCount; ++c) {
            EXPECT_EQ(list.trains->item(r, c)->text(), t.passed) << r << ", " << c;
        }
    }

    // The gears to add are sought among the lathe's gears, on its banjo.
    const std::vector<calc::ThreadPitch>& pitches =
        calc::SeriesPitches(calc::AllThreadSeries[IsoCoarse]);
    const std::optional<calc::GearSuggestion> suggested = calc::SuggestGears(
        reading->gears, reading->lead, pitches, calc::DefaultSuggestedRange, {}, 1, geometry);
    ASSERT_TRUE(suggested);
    ui::GearSuggestionPanel& panel = *chart().suggestion;
    // Set up before the click, so that a search that ends at once is counted too.
    QSignalSpy ended(&panel, &ui::GearSuggestionPanel::searchEnded);
    QTest::mouseClick(panel.search, Qt::LeftButton);
    // The count is looked at first: wait() sees only signals that come after it starts and would
    // run out of time on a search already ended.
    ASSERT_TRUE(ended.count() == 1 || ended.wait(LongWaitMilliseconds));
    const std::size_t exactNow = suggested->exactRowsBefore.size();
    // The text depends on whether a better gear was found. Both give the range 20 to 120, but the
    // values come in another order, and arg() fills the placeholders by number, so the order of
    // the calls matters.
    EXPECT_EQ(panel.result->text(),
              suggested->best.empty()
                  ? t.noBetterGear.arg(20).arg(120).arg(exactNow)
                  : t.suggestionFound.arg(exactNow).arg(pitches.size()).arg(20).arg(120));
    for (std::size_t k = 0; k < panel.suggestedTeeth.size(); ++k) {
        SCOPED_TRACE(k);
        // Only as many fields as there are gears found may show: with two gears, fields 0 and 1
        // show and the rest are hidden. isVisibleTo asks about the field within the chart, whether
        // or not the chart itself is on the screen.
        ASSERT_EQ(panel.suggestedTeeth[k]->isVisibleTo(&chart()), k < suggested->best.size());
        if (k < suggested->best.size()) {
            EXPECT_EQ(panel.suggestedTeeth[k]->text(), QString::number(suggested->best[k].teeth));
            EXPECT_EQ(panel.suggestedExact[k]->text(),
                      QString::number(suggested->best[k].exactRows.size()));
        }
    }
}

TEST_F(ChartLatheTest, ALatheWithADialSetsTheDialBoxes) {
    settings::LatheProfile withDial = smallLathe();
    withDial.dial = settings::ProfileDial{40, 4};
    settings::LatheProfile withoutDial = smallLathe();
    // Another name, because the box and the kept choice tell lathes apart by name.
    withoutDial.name = QStringLiteral("Unknown dial");
    ASSERT_EQ(settings::LatheStore().add(withDial), settings::LatheStoreFault::None);
    ASSERT_EQ(settings::LatheStore().add(withoutDial), settings::LatheStoreFault::None);
    openChart();
    chooseSeries(IsoCoarse);
    ASSERT_EQ(chart().lathe->count(), 3);
    // Looked up by name, so the test does not depend on the order in which the box lists the
    // lathes.
    const int dialIndex = chart().lathe->findText(withDial.name);
    const int noDialIndex = chart().lathe->findText(withoutDial.name);
    // Must be above 0: findText gives -1 for a missing name, and entry 0 is the main window's
    // gears.
    ASSERT_GT(dialIndex, 0);
    ASSERT_GT(noDialIndex, 0);

    chooseLathe(dialIndex);
    EXPECT_EQ(chart().dialTeeth->value(), 40);
    EXPECT_EQ(chart().dialLines->value(), 4);
    EXPECT_EQ(settings::Preferences().value(settings::preference::ChartDialTeeth, 0).toInt(), 40);
    // The rows were worked out with that dial.
    const calc::Threading threading{calc::ThreadDial{40, 4}, 1};
    const calc::Outcome<ui::MachineReading> reading = ui::ReadProfile(withDial);
    ASSERT_TRUE(reading);
    const std::vector<calc::ChartRow> expected = calc::MakeChart(
        reading->gears, reading->lead, calc::SeriesPitches(calc::AllThreadSeries[IsoCoarse]),
        threading, settings::GeometryOf(withDial.geometry));
    ASSERT_EQ(chart().rows().size(), expected.size());
    bool advised = false;
    for (std::size_t r = 0; r < expected.size(); ++r) {
        const auto& shown = chart().rows()[r].answers.dial;
        const auto& wanted = expected[r].answers.dial;
        // An ASSERT, because wanted is dereferenced below once shown has a value.
        ASSERT_EQ(shown.has_value(), wanted.has_value()) << r;
        // Remembers whether a row had dial advice at all; if none had, the loop would have
        // compared only empty answers.
        advised = advised || shown.has_value();
        if (shown) {
            EXPECT_EQ(shown->anyMoment, wanted->anyMoment) << r;
            EXPECT_EQ(shown->everyLine, wanted->everyLine) << r;
        }
    }
    EXPECT_TRUE(advised) << "no row with dial advice";

    // A lathe whose dial is not known leaves the boxes as they are.
    chooseLathe(noDialIndex);
    EXPECT_EQ(chart().dialTeeth->value(), 40);
    EXPECT_EQ(chart().dialLines->value(), 4);
    // ChartTest::SetUp does not clear this preference, so the 40 teeth would otherwise stay kept
    // after this test.
    settings::Preferences().setValue(settings::preference::ChartDialTeeth, 0);
}

TEST_F(ChartLatheTest, TheRememberedLatheIsChosenOnOpening) {
    ASSERT_EQ(settings::LatheStore().add(smallLathe()), settings::LatheStoreFault::None);
    // Written as the window itself keeps it, by name and before opening, so the test needs no
    // earlier session.
    settings::Preferences().setValue(settings::preference::ChartLathe, "Small lathe");
    openChart();
    EXPECT_EQ(chart().lathe->currentText(), "Small lathe");
}

TEST_F(ChartLatheTest, ADamagedLathesFileIsReportedAndKept) {
    // Damaged before the chart opens, so the window meets the fault on its first reading.
    settings_states::WriteNoDatabase(lathesFile_.path());
    openChart();
    // Said in the window's language, and again when it changes.
    const settings::LatheStoreFault fault = settings::LatheStore().load().fault;
    EXPECT_EQ(chart().latheFault->text(), ui::LatheStoreFaultMessage(ui::Language::French, fault));
    choose(window().Option6);
    ASSERT_NE(fault, settings::LatheStoreFault::None);
    // Only the main window's gears are left to choose, and the chart stays usable with them.
    EXPECT_EQ(chart().lathe->count(), 1);
    EXPECT_FALSE(chart().latheFault->isHidden());
    EXPECT_EQ(chart().latheFault->text(), ui::LatheStoreFaultMessage(ui::Language::English, fault));
    QFile file(lathesFile_.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read after both the window and the store have loaded the file: the same 4096 bytes show that
    // neither repaired or replaced it.
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'x')) << "the file is left as it was";
}

} // namespace
