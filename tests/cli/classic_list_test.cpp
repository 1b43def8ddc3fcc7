// SPDX-License-Identifier: GPL-3.0-or-later
// The classic list of "vortan trains" against the engine's run on the same
// inputs, bit for bit, over many random lathes and pitches.

#include "calc/gear_calc.h"
#include "cli/command_line.h"
#include "random_cases.h"
#include "settings_files.h"

#include <gtest/gtest.h>

namespace {

using cli_test::DrawCase;
using cli_test::FilledSlots;
using cli_test::ParseTrainsCsv;
using cli_test::RandomCase;
using cli_test::SameBits;

// A settings path that never exists: every case gives all inputs.
const QString kNoSettings = QStringLiteral("/nonexistent/Agearset.db");

TEST(ClassicList, EqualsTheEnginesRunBitForBitOverRandomCases) {
    std::mt19937 random(20261222);
    int withTrains = 0;
    for (int n = 0; n < 3000; ++n) {
        const RandomCase c = DrawCase(random);
        const calc::CalculationRun run =
            calc::CalculateTrains(c.gearTable(), c.leadPitchInch(), c.targetTpi());
        const std::vector<calc::ResultSlot> expected = FilledSlots(run.ResultList);

        std::string out;
        std::string err;
        ASSERT_EQ(cli::RunCommand(c.trainsWords(), cli_test::WindowSettings(kNoSettings), out, err),
                  cli::ExitSuccess)
            << err;
        const std::vector<calc::ResultSlot> printed = ParseTrainsCsv(out);
        ASSERT_TRUE(SameBits(printed, expected))
            << "case " << n << ": trains --gears \"" << c.trainsWords()[2] << "\" --lead "
            << c.leadText << " --pitch " << c.pitchText << "\n"
            << out;
        withTrains += expected.empty() ? 0 : 1;
    }
    // The cases are worth something only when most of them find trains.
    EXPECT_GT(withTrains, 1500);
}

TEST(ClassicList, KeepsTheListOrderOfTheKnownInitialGearList) {
    // The window's first rows for the initial gear list, 1.5 mm screw, 1 mm pitch.
    std::string out;
    std::string err;
    ASSERT_EQ(cli::RunCommand({"trains", "--gears", "30 35 40 45 50 55 60 65 70 75 80 120 127",
                               "--lead", "1.5mm", "--pitch", "1mm", "--format", "csv"},
                              cli_test::WindowSettings(kNoSettings), out, err),
              cli::ExitSuccess);
    const std::vector<calc::ResultSlot> trains = ParseTrainsCsv(out);
    ASSERT_EQ(trains.size(), 12u);
    const double expected[4][4] = {
        {40, 45, 60, 80}, {35, 45, 60, 70}, {45, 55, 65, 80}, {50, 80, 75, 70}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(trains[i].A, expected[i][0]);
        EXPECT_EQ(trains[i].B, expected[i][1]);
        EXPECT_EQ(trains[i].C, expected[i][2]);
        EXPECT_EQ(trains[i].D, expected[i][3]);
    }
    EXPECT_EQ(trains[0].RealTpi, 25.4);
    EXPECT_EQ(trains[0].Accuracy, 1);
}

} // namespace
