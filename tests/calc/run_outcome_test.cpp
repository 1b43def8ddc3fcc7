// SPDX-License-Identifier: GPL-3.0-or-later
// One call for the whole classic run, with its error as a value.

#include "calc/run_outcome.h"

#include "test_lists.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RunOutcome, AFinishedRunIsTheClassicRun) {
    const double target = calc::TargetTpiFromMillimetres(1).value();
    const calc::RunOutcome outcome =
        calc::RunCalculation(calctest::InitialGears(), calc::SixteenTpiLeadPitch, target);
    const calc::CalculationRun run =
        calc::CalculateTrains(calctest::InitialGears(), calc::SixteenTpiLeadPitch, target);
    EXPECT_FALSE(outcome.error);
    EXPECT_TRUE(outcome.highBoundSet);
    EXPECT_TRUE(calctest::SameSlots(outcome.run.ResultList, run.ResultList));
    EXPECT_EQ(outcome.run.ResultCount, run.ResultCount);
    EXPECT_EQ(outcome.run.LowBound, 25.145999999999997);
    EXPECT_EQ(outcome.run.HighBound, 25.654);
    EXPECT_EQ(outcome.run.LeadPitchInch, calc::SixteenTpiLeadPitch);
    EXPECT_EQ(outcome.run.TargetTpi, target);
}

TEST(RunOutcome, AFaultInTheSearchKeepsTheBandAndClearsTheList) {
    const calc::RunOutcome outcome = calc::RunCalculation(calctest::InitialGears(), 0, 25.4);
    EXPECT_EQ(outcome.error, calc::ErrorKind::DivisionByZero);
    EXPECT_TRUE(outcome.highBoundSet);
    EXPECT_EQ(outcome.run.LowBound, 25.145999999999997);
    EXPECT_EQ(outcome.run.HighBound, 25.654);
    EXPECT_EQ(outcome.run.ResultCount, 0);
    calc::ResultList cleared;
    calc::ClearResultList(cleared);
    EXPECT_TRUE(calctest::SameSlots(outcome.run.ResultList, cleared));
}

TEST(RunOutcome, AnOverflowingBandStopsBeforeHighBound) {
    const double target = std::numeric_limits<double>::max();
    const calc::RunOutcome outcome =
        calc::RunCalculation(calctest::InitialGears(), calc::SixteenTpiLeadPitch, target);
    EXPECT_EQ(outcome.error, calc::ErrorKind::Overflow);
    EXPECT_FALSE(outcome.highBoundSet);
    EXPECT_EQ(outcome.run.LowBound, target * 0.99);
    EXPECT_EQ(outcome.run.ResultCount, 0);
}

TEST(RealPitchMillimetres, TheTablesArithmetic) {
    EXPECT_EQ(calc::RealPitchMillimetres(25.4).value(), (1 / 25.4) * 25.4);
    EXPECT_EQ(calc::RealPitchMillimetres(16).value(), 1.5875);
    EXPECT_EQ(calc::RealPitchMillimetres(20.32).value(), (1 / 20.32) * 25.4);
    EXPECT_EQ(calc::RealPitchMillimetres(0).error(), calc::ErrorKind::DivisionByZero);
    EXPECT_EQ(calc::RealPitchMillimetres(1e-308).error(), calc::ErrorKind::Overflow);
}

} // namespace
