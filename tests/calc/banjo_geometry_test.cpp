// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/banjo_geometry.h"

#include "calc/fit_filter.h"
#include "calc/run_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>

namespace {

using calc::BanjoGeometry;
using calc::GeometryField;
using calc::ResultSlot;

ResultSlot train(double A, double B, double C, double D) {
    return ResultSlot{A, B, C, D, 0, 0};
}

std::set<int> failingTests(const ResultSlot& t, const calc::FitBounds& bounds) {
    std::set<int> failing;
    for (int test = 1; test <= calc::BanjoTestCount; ++test) {
        if (!calc::PassesBanjoTest(t, bounds, test)) {
            failing.insert(test);
        }
    }
    return failing;
}

TEST(BanjoGeometry, DefaultsAreTheFiveFitTestsBounds) {
    const calc::FitBounds bounds = calc::FitBoundsOf(calc::DefaultGeometry);
    EXPECT_EQ(bounds.clearance, 18.0);
    EXPECT_EQ(bounds.reach, 140.0);
    EXPECT_EQ(bounds.room, 69.0);
    EXPECT_FALSE(bounds.slotEnd);
    EXPECT_FALSE(bounds.largestTeeth);
    EXPECT_FALSE(bounds.checksPlacement);
    EXPECT_EQ(calc::DefaultFitBounds.clearance, bounds.clearance);
    EXPECT_EQ(calc::DefaultFitBounds.reach, bounds.reach);
    EXPECT_EQ(calc::DefaultFitBounds.room, bounds.room);
    EXPECT_FALSE(calc::FaultyGeometryField(calc::DefaultGeometry));
}

// The default geometry decides every train as the fit filter does, faults
// included, and asks for nothing beyond its five tests.
TEST(BanjoGeometry, DefaultGeometryDecidesAsTheFitFilter) {
    std::mt19937_64 random(18);
    std::uniform_int_distribution<int> teeth(0, 160);
    std::uniform_int_distribution<int> pick(0, 9);
    const double odd[] = {0, 1e308, -1e308, 0.5, -20, std::numeric_limits<double>::denorm_min()};
    for (int i = 0; i < 200000; ++i) {
        double z[4];
        for (double& g : z) {
            const int p = pick(random);
            g = p < 9 ? teeth(random) : odd[teeth(random) % 6];
        }
        const ResultSlot t = train(z[0], z[1], z[2], z[3]);
        for (int test = 1; test <= calc::BanjoTestCount; ++test) {
            std::optional<bool> expected, actual;
            std::optional<calc::ErrorKind> expectedFault, actualFault;
            try {
                expected = test <= calc::FitTestCount ? calc::PassesFitTest(t, test) : true;
            } catch (const calc::RunError& e) {
                expectedFault = e.kind();
            }
            try {
                actual = calc::PassesBanjoTest(t, calc::FitBoundsOf(calc::DefaultGeometry), test);
            } catch (const calc::RunError& e) {
                actualFault = e.kind();
            }
            ASSERT_EQ(expected, actual) << z[0] << " " << z[1] << " " << z[2] << " " << z[3];
            ASSERT_EQ(expectedFault, actualFault);
        }
    }
}

TEST(BanjoGeometry, ALathesOwnTests) {
    // Module 1.5, 90 mm between the axes, a slot to 60 mm, 96 mm under the cover.
    BanjoGeometry lathe;
    lathe.module = 1.5;
    lathe.axisDistance = 90;
    lathe.shortestCentres = 30;
    lathe.shaftClearance = 12;
    lathe.longestCentres = 60;
    lathe.largestDiameter = 96;
    lathe.checksPlacement = true;
    const calc::FitBounds bounds = calc::FitBoundsOf(lathe);
    EXPECT_EQ(bounds.clearance, 16.0);
    EXPECT_EQ(bounds.reach, 120.0);
    EXPECT_EQ(bounds.room, 40.0);
    EXPECT_EQ(*bounds.slotEnd, 80.0);
    EXPECT_EQ(*bounds.largestTeeth, 62.0);

    struct Case {
        ResultSlot train;
        std::set<int> failing;
    };
    const Case cases[] = {
        {train(30, 40, 30, 50), {}},
        {train(30, 50, 31, 50), {7}},
        {train(62, 0, 0, 62), {}},
        {train(63, 0, 0, 40), {8}},
        {train(15, 0, 0, 40), {2}},
        {train(40, 30, 25, 25), {}},      // 120 just reaches; 50 >= 40 room
        {train(40, 29, 25, 25), {3}},     // 119
        {train(62, 62, 20, 20), {1}},     // 40 < 62 + 16; |124 - 40| = 84 places the stud
        {train(62, 62, 2, 2), {1, 5}},    // |124 - 4| = 120 places the stud (equality)
        {train(62, 62, 1, 1), {1, 5, 6}}, // |124 - 2| = 122 does not
    };
    for (const Case& c : cases) {
        std::set<int> expected = c.failing;
        EXPECT_EQ(failingTests(c.train, bounds), expected)
            << c.train.A << "-" << c.train.B << "-" << c.train.C << "-" << c.train.D;
    }
}

TEST(BanjoGeometry, PlacementOnlyForANamedLathe) {
    BanjoGeometry lathe;
    // 127 + 120 against 20 + 69: |247 - 89| = 158 > 140.
    const ResultSlot t = train(127, 120, 20, 69);
    EXPECT_TRUE(calc::PassesBanjoTest(t, calc::FitBoundsOf(lathe), 6));
    lathe.checksPlacement = true;
    EXPECT_FALSE(calc::PassesBanjoTest(t, calc::FitBoundsOf(lathe), 6));
    EXPECT_TRUE(calc::PassesBanjoTest(train(127, 0, 0, 20), calc::FitBoundsOf(lathe), 6));
}

TEST(BanjoGeometry, FaultyFieldIsNamed) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        BanjoGeometry geometry;
        std::optional<GeometryField> faulty;
    };
    const auto with = [](auto change) {
        BanjoGeometry g;
        change(g);
        return g;
    };
    const Case cases[] = {
        {with([](BanjoGeometry& g) { g.module = 0; }), GeometryField::Module},
        {with([](BanjoGeometry& g) { g.module = -1; }), GeometryField::Module},
        {with([&](BanjoGeometry& g) { g.module = nan; }), GeometryField::Module},
        {with([](BanjoGeometry& g) { g.axisDistance = 0; }), GeometryField::AxisDistance},
        {with([&](BanjoGeometry& g) { g.axisDistance = inf; }), GeometryField::AxisDistance},
        {with([](BanjoGeometry& g) { g.shortestCentres = -34.5; }), GeometryField::ShortestCentres},
        {with([](BanjoGeometry& g) { g.shaftClearance = 0; }), GeometryField::ShaftClearance},
        {with([](BanjoGeometry& g) { g.longestCentres = 0; }), GeometryField::LongestCentres},
        {with([](BanjoGeometry& g) { g.largestDiameter = -5; }), GeometryField::LargestDiameter},
        // 2 x 1e308 / 1 overflows in tooth units
        {with([](BanjoGeometry& g) { g.axisDistance = 1e308; }), GeometryField::AxisDistance},
        {with([](BanjoGeometry& g) {
             g.module = 1e-300;
             g.shaftClearance = 1e10;
         }),
         GeometryField::ShaftClearance},
        {with([](BanjoGeometry& g) {
             g.longestCentres = 80;
             g.largestDiameter = 120;
         }),
         std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calc::FaultyGeometryField(c.geometry), c.faulty);
    }
}

TEST(BanjoGeometry, StatementsInMillimetres) {
    BanjoGeometry lathe;
    lathe.longestCentres = 60;
    lathe.largestDiameter = 100;
    lathe.checksPlacement = true;
    const auto s = *calc::StateBanjoTests(train(40, 51, 32, 40), lathe);
    // B clears the lead screw's shaft: 36 mm >= 25.5 + 9 = 34.5 mm
    EXPECT_EQ(s[0].left, 36.0);
    EXPECT_EQ(s[0].right, 34.5);
    EXPECT_TRUE(s[0].passed);
    EXPECT_FALSE(s[0].atMost);
    EXPECT_EQ(s[1].left, 45.5); // r1 against 16 + 9
    EXPECT_EQ(s[1].right, 25.0);
    EXPECT_EQ(s[2].left, 81.5);
    EXPECT_EQ(s[2].right, 70.0);
    EXPECT_EQ(s[3].left, 45.5);
    EXPECT_EQ(s[4].left, 36.0);
    EXPECT_EQ(s[4].right, 34.5);
    EXPECT_EQ(s[5].left, 9.5);
    EXPECT_TRUE(s[5].atMost);
    EXPECT_EQ(s[6].left, 36.0);
    EXPECT_EQ(s[6].right, 60.0);
    EXPECT_EQ(s[7].left, 53.0); // 51 teeth: 53 mm over the tips
    EXPECT_EQ(s[7].right, 100.0);
    for (const calc::BanjoStatement& statement : s) {
        EXPECT_TRUE(statement.applies) << statement.test;
        EXPECT_TRUE(statement.passed) << statement.test;
    }

    // A two-gear train: tests 3 to 7 do not apply; 1 and 2 read D and A.
    const auto two = *calc::StateBanjoTests(train(17, 0, 0, 40), calc::DefaultGeometry);
    EXPECT_EQ(two[0].left, 20.0);
    EXPECT_EQ(two[0].right, 9.0);
    EXPECT_EQ(two[1].left, 8.5);
    EXPECT_FALSE(two[1].passed);
    for (int test = 3; test <= 8; ++test) {
        EXPECT_FALSE(two[test - 1].applies) << test;
    }
}

TEST(BanjoGeometry, AStatementsFaultIsItsOutcome) {
    const auto outcome = calc::StateBanjoTests(train(1e308, 1e308, 1, 1), calc::DefaultGeometry);
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), calc::ErrorKind::Overflow);
}

} // namespace
