// SPDX-License-Identifier: GPL-3.0-or-later
// The command line gives the same classic list as the window: random lathes
// and pitches typed into the real window, calculated with its button, and
// compared bit for bit with "vortan trains" on the same inputs.

#include "calc/lead_screw.h"
#include "calc/outcome.h"
#include "cli/command_line.h"
#include "cli/machine_inputs.h"
#include "cli/run_stopped.h"
#include "random_cases.h"
#include "settings_files.h"
#include "ui/window/machine_reading.h"
#include "window_fixture.h"

#include <QFile>
#include <optional>

namespace {

using cli_test::RandomCase;

class WindowComparison : public WindowTest {
protected:
    // Types the case's gear list into the 32 boxes; boxes that already hold
    // the wanted text are left alone.
    void typeGears(const RandomCase& c) {
        std::array<QString, 32> texts;
        texts.fill(QStringLiteral("0"));
        for (std::size_t i = 0; i < c.singleGears.size(); ++i) {
            texts[i] = QString::fromStdString(c.singleGears[i]);
        }
        for (std::size_t k = 0; k < c.comboPairs.size(); ++k) {
            const QString pair = QString::fromStdString(c.comboPairs[k]);
            texts[24 + 2 * k] = pair.section(QLatin1Char('/'), 0, 0);
            texts[25 + 2 * k] = pair.section(QLatin1Char('/'), 1, 1);
        }
        click(window().Mod_gear);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (window().Gear_set[i]->text() != texts[i]) {
                type(window().Gear_set[i], texts[i]);
            }
        }
        click(window().Mod_fin);
    }

    // The window's lead screw: the millimetre box, or the threads-per-inch
    // box (16 there gives the same 0.0625 inch as the hidden 16 tpi choice).
    void chooseLeadScrew(const RandomCase& c) {
        const QString number = QString::fromStdString(c.leadNumber());
        if (c.leadInMillimetres()) {
            choose(window().mm);
            type(window().vmm, number);
        } else {
            choose(window().Tpi6);
            type(window().vtpi, number);
        }
    }
};

TEST_F(WindowComparison, TheClassicListEqualsTheWindowsBitForBit) {
    std::mt19937 random(8);
    int withTrains = 0;
    for (int n = 0; n < 300; ++n) {
        const RandomCase c = cli_test::DrawCase(random);
        typeGears(c);
        chooseLeadScrew(c);
        choose(c.pitchInMillimetres() ? window().Metr : window().Impe);
        calculate(QString::fromStdString(c.pitchNumber()));
        ASSERT_EQ(openMessage(), nullptr) << "case " << n << " stopped the window's run";
        ASSERT_TRUE(showsGreen()) << "case " << n;
        const std::vector<calc::ResultSlot> shown = cli_test::FilledSlots(window().ResultList);

        std::string out;
        std::string err;
        ASSERT_EQ(
            cli::RunCommand(c.trainsWords(),
                            cli_test::WindowSettings(QStringLiteral("/nonexistent/Agearset.db")),
                            out, err),
            cli::ExitSuccess)
            << err;
        ASSERT_TRUE(cli_test::SameBits(cli_test::ParseTrainsCsv(out), shown))
            << "case " << n << ": --gears \"" << c.trainsWords()[2] << "\" --lead " << c.leadText
            << " --pitch " << c.pitchText;
        withTrains += shown.empty() ? 0 : 1;
    }
    EXPECT_GT(withTrains, 150);
}

// The stored lead screw as the window reads it after its start and as the
// command line reads it from the same file: the same inches per turn, or the
// same error, under a point-decimal and a comma-decimal locale.
TEST_F(WindowComparison, TheStoredLeadScrewReadsAlikeInTheWindowAndTheCommandLine) {
    struct Case {
        const char* lst;
        const char* dbmm;
    };
    const Case cases[] = {
        {"1", "1.5"},  {"1", "1,5"},  {"1", "+1.5"},   {"1", "1e3"},   {"1", " 1,5"},
        {"1", "1.5 "}, {"1", "-1.5"}, {"1", ".5"},     {"1", "1,000"}, {"1", "1.000,5"},
        {"1", "abc"},  {"1", ""},     {"1", "1.5e-3"}, {"1", "0x10"},  {"1", "inf"},
        {"+2", "x"},   {"2,0", "x"},  {"2e0", "x"},    {" 2", "x"},    {"3", "x"},
        {"+3", "x"},   {"7", "2.5"},
    };
    const QLocale locales[] = {QLocale(QLocale::English, QLocale::UnitedStates),
                               QLocale(QLocale::German, QLocale::Germany)};
    for (const QLocale& locale : locales) {
        LocaleScope scope(locale);
        for (const Case& c : cases) {
            SCOPED_TRACE(locale.name().toStdString() + " LST [" + c.lst + "] dbmm [" + c.dbmm +
                         "]");
            QFile::remove(settingsPath());
            cli_test::MakeSettingsFile(settingsPath(), {{"LST", QString::fromLatin1(c.lst)},
                                                        {"dbmm", QString::fromLatin1(c.dbmm)},
                                                        {"tpi", QStringLiteral("8")}});
            reopenWindow();
            std::optional<double> inWindow;
            if (const calc::Outcome<double> read = ui::ReadLeadPitchInch(window())) {
                inWindow = *read;
            }
            std::optional<double> onCommandLine;
            try {
                const calc::Outcome<double> read = calc::LeadPitchInchOf(
                    cli::ResolveLeadScrew({}, cli_test::WindowSettings(settingsPath())));
                if (read) {
                    onCommandLine = *read;
                }
            } catch (const cli::RunStopped&) {
            }
            EXPECT_EQ(inWindow, onCommandLine);
        }
    }
}

} // namespace
