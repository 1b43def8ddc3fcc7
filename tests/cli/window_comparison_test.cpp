// The command line gives the same classic list as the window: random lathes
// and pitches typed into the real window, calculated with its button, and
// compared bit for bit with "vortan trains" on the same inputs.

#include "cli/command_line.h"
#include "random_cases.h"
#include "settings_files.h"
#include "window_fixture.h"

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

} // namespace
