// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

namespace {

using calc::ErrorKind;
using calctest::Bits;

TEST(UnitConversion, MetricPitchDividesBy25Point4BeforeTheReciprocal) {
    EXPECT_EQ(Bits(calc::TargetTpiFromMillimetres(1.5).value()), Bits(16.93333333333333));
    EXPECT_NE(Bits(calc::TargetTpiFromMillimetres(1.5).value()), Bits(25.4 / 1.5));
    EXPECT_EQ(calc::TargetTpiFromMillimetres(1).value(), 25.4);
    EXPECT_EQ(calc::TargetTpiFromMillimetres(0.05).value(), 1 / (0.05 / 25.4));
}

TEST(UnitConversion, BandOfOnePerCentAroundTheTarget) {
    EXPECT_EQ(calc::LowBoundOf(25.4), 25.145999999999997);
    EXPECT_EQ(calc::HighBoundOf(25.4), 25.654);
    EXPECT_EQ(calc::LowBoundOf(16), 16 * 0.99);
    EXPECT_EQ(calc::HighBoundOf(16), 16 * 1.01);
}

TEST(UnitConversion, LeadScrewPitches) {
    EXPECT_EQ(calc::SixteenTpiLeadPitch, 0.0625);
    EXPECT_EQ(calc::LeadPitchFromMillimetres(1.5).value(), 1.5 / 25.4);
    EXPECT_EQ(calc::LeadPitchFromMillimetres(0).value(), 0.0); // the search then divides by zero
    // The custom threads-per-inch box is read leniently.
    EXPECT_EQ(calc::LeadPitchFromThreadsPerInch(*calc::ReadLenient("12.5")).value(), 0.08);
    EXPECT_EQ(calc::LeadPitchFromThreadsPerInch(*calc::ReadLenient("12,5")).value(), 1.0 / 12);
    EXPECT_EQ(calc::LeadPitchFromThreadsPerInch(16).value(), 0.0625);
}

TEST(UnitConversion, ZeroPitchesAreDivisionsByZero) {
    for (const char* vtpi : {"", "abc", "0", "-", "0.0"}) {
        SCOPED_TRACE(vtpi);
        EXPECT_EQ(calc::LeadPitchFromThreadsPerInch(*calc::ReadLenient(vtpi)).error(),
                  ErrorKind::DivisionByZero);
    }
    EXPECT_EQ(calc::TargetTpiFromMillimetres(0).error(), ErrorKind::DivisionByZero);
    EXPECT_EQ(calc::TargetTpiFromMillimetres(-0.0).error(), ErrorKind::DivisionByZero);
    // A pitch so small that p / 25.4 underflows to 0 divides by zero as well.
    EXPECT_EQ(calc::TargetTpiFromMillimetres(1e-323).error(), ErrorKind::DivisionByZero);
    EXPECT_EQ(reference::ErrorOf([] { calc::HighBoundOf(1.79e308); }), ErrorKind::Overflow);
}

} // namespace
