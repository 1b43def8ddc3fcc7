// SPDX-License-Identifier: GPL-3.0-or-later
// The check of one train typed in by the user.

#include "calc/train_check.h"
#include "calc/train_evaluation.h"
#include "calc/unit_conversion.h"

#include <gtest/gtest.h>

namespace {

TEST(TrainCheck, AMountableCompoundTrain) {
    // 70-127-40-35 on a 16 tpi screw cuts 25.4 tpi (1 mm) and fails fit test 1 only.
    const calc::TrainCheck check = calc::CheckTrain(70, 127, 40, 35, 0.0625, 25.4);
    ASSERT_FALSE(check.error);
    EXPECT_EQ(check.RealTpi, calc::RealTpiOfTrain(70, 127, 40, 35, 0.0625));
    EXPECT_EQ(check.RealPitchMm, calc::RealPitchMillimetres(check.RealTpi).value());
    ASSERT_TRUE(check.Accuracy);
    EXPECT_EQ(*check.Accuracy, check.RealTpi / 25.4);
    EXPECT_EQ(check.fitPassed, (std::array<bool, 5>{false, true, true, true, true}));
}

TEST(TrainCheck, FitTestsOneByOne) {
    struct Case {
        double A, B, C, D;
        std::array<bool, 5> passed;
    };
    const Case cases[] = {
        {35, 65, 127, 80, {true, false, true, true, true}},
        {36, 34, 33, 36, {true, true, false, true, true}},
        {40, 28, 50, 35, {true, true, true, false, true}},
        {80, 20, 30, 35, {true, true, true, true, false}},
        {40, 30, 50, 35, {true, true, true, true, true}},
        {17, 0, 0, 40, {true, false, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.A << "-" << c.B << "-" << c.C << "-" << c.D);
        const calc::TrainCheck check = calc::CheckTrain(c.A, c.B, c.C, c.D, 0.0625, std::nullopt);
        ASSERT_FALSE(check.error);
        EXPECT_FALSE(check.Accuracy);
        EXPECT_EQ(check.fitPassed, c.passed);
    }
}

TEST(TrainCheck, ATwoGearTrainCutsTheRatioOfItsTwoGears) {
    const calc::TrainCheck check = calc::CheckTrain(40, 0, 0, 60, 0.0625, 24);
    ASSERT_FALSE(check.error);
    EXPECT_EQ(check.RealTpi, 1 / ((40.0 / 60) * 0.0625));
    EXPECT_EQ(*check.Accuracy, check.RealTpi / 24);
}

TEST(TrainCheck, FaultsAreReported) {
    EXPECT_EQ(calc::CheckTrain(40, 50, 60, 0, 0.0625, 16).error, calc::ErrorKind::DivisionByZero);
    EXPECT_EQ(calc::CheckTrain(40, 0, 60, 70, 0.0625, 16).error, calc::ErrorKind::DivisionByZero);
    EXPECT_EQ(calc::CheckTrain(40, 50, 60, 70, 0, 16).error, calc::ErrorKind::DivisionByZero);
    const calc::TrainCheck zeroTarget = calc::CheckTrain(40, 50, 60, 70, 0.0625, 0.0);
    EXPECT_EQ(zeroTarget.error, calc::ErrorKind::DivisionByZero);
    EXPECT_EQ(zeroTarget.RealTpi, calc::RealTpiOfTrain(40, 50, 60, 70, 0.0625));
    EXPECT_EQ(calc::CheckTrain(1e300, 1e-300, 40, 50, 0.0625, 16).error, calc::ErrorKind::Overflow);
}

} // namespace
