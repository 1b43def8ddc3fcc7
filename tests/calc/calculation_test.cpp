// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using calc::ErrorKind;
using calc::GearTable;
using calctest::Teeth;
using calctest::TeethOf;

TEST(CalculateTrains, InitialGearsSixteenTpiOneMillimetre) {
    const double target = calc::TargetTpiFromMillimetres(1).value();
    const calc::CalculationRun run =
        calc::CalculateTrains(calctest::InitialGears(), calc::SixteenTpiLeadPitch, target);
    EXPECT_EQ(run.ResultCount, 101);
    EXPECT_EQ(run.LeadPitchInch, 0.0625);
    EXPECT_EQ(run.TargetTpi, 25.4);
    EXPECT_EQ(run.LowBound, 25.145999999999997);
    EXPECT_EQ(run.HighBound, 25.654);

    const reference::Outcome expected =
        reference::Run(calctest::InitialGears(), 0.0625, target, reference::Emptying::OnlyA);
    ASSERT_FALSE(expected.error);
    EXPECT_TRUE(calctest::SameFilledSlots(run.ResultList, expected.list));
    EXPECT_EQ(calc::PackedFilledCount(run.ResultList), calctest::FilledCount(expected.list));

    // What the list comes to: closest first, equal deviations by tooth sum
    // (slots 3-4 and 11-16), deviations one bit apart by deviation (slots 1-2),
    // and none of the exact trains, which all fail a fit test.
    EXPECT_EQ(TeethOf(run.ResultList), (std::vector<Teeth>{
                                           {40, 55, 65, 75},
                                           {45, 55, 50, 65},
                                           {30, 65, 75, 55},
                                           {55, 70, 60, 75},
                                           {40, 50, 55, 70},
                                           {35, 60, 70, 65},
                                           {65, 60, 70, 120},
                                           {55, 45, 65, 127},
                                           {55, 65, 60, 80},
                                           {45, 60, 55, 65},
                                           {40, 45, 50, 70},
                                           {50, 40, 60, 120},
                                           {40, 60, 75, 80},
                                           {45, 30, 50, 120},
                                           {35, 60, 75, 70},
                                           {35, 40, 50, 70},
                                           {30, 40, 50, 60},
                                           {70, 65, 75, 127},
                                       }));
    EXPECT_EQ(run.ResultList[0].RealTpi, 1 / (((65.0 / 75) * (40.0 / 55)) * 0.0625));
    EXPECT_EQ(run.ResultList[0].Accuracy, run.ResultList[0].RealTpi / 25.4);
    EXPECT_EQ(run.ResultList[1].Accuracy, 1.00087489063867);
    EXPECT_EQ(run.ResultList[2].Accuracy, 1.0008748906386702);
    for (const calc::ResultSlot& slot : run.ResultList) {
        if (slot.A != 0) {
            for (int test = 1; test <= calc::FitTestCount; ++test) {
                EXPECT_TRUE(calc::PassesFitTest(slot, test));
            }
        }
    }
}

TEST(CalculateTrains, PitchesThatNoTrainCanReachGiveAnEmptyList) {
    for (const double target : {0.0, -25.4, calc::TargetTpiFromMillimetres(-1).value(), 1e6}) {
        const calc::CalculationRun run =
            calc::CalculateTrains(calctest::FullGearSet(), calc::SixteenTpiLeadPitch, target);
        EXPECT_EQ(run.ResultCount, 0);
        EXPECT_EQ(calc::PackedFilledCount(run.ResultList), 0);
    }
}

TEST(CalculateTrains, EngineFaultsStopTheRun) {
    struct Case {
        GearTable gears;
        double lead, target;
        ErrorKind error;
    };
    const Case cases[] = {
        {calctest::InitialGears(), 0.0, 25.4, ErrorKind::DivisionByZero},  // vmm of 0
        {calctest::InitialGears(), 0.0625, 1.79e308, ErrorKind::Overflow}, // the band's high end
        {GearTable{1e200, 1e-200, 3, 4}, 0.0625, 16, ErrorKind::Overflow},
        // Four tooth counts whose product overflows in the fit filter.
        {GearTable{1e100, 2e100, 3e100, 4e100}, 1e-100,
         1 / (((3e100 / 4e100) * (1e100 / 2e100)) * 1e-100), ErrorKind::Overflow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reference::ErrorOf([&] { calc::CalculateTrains(c.gears, c.lead, c.target); }),
                  c.error);
        EXPECT_EQ(reference::Run(c.gears, c.lead, c.target, reference::Emptying::OnlyA).error,
                  c.error);
    }
}

} // namespace
