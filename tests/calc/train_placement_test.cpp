// SPDX-License-Identifier: GPL-3.0-or-later
// The train's place on the banjo against cases worked out by hand: the stud
// where the two centre distances meet, and each failed test where it fails.
#include "calc/train_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using calc::BanjoGeometry;
using calc::GearPlace;
using calc::PlanePoint;
using calc::ResultSlot;

constexpr double Near = 1e-9;

ResultSlot train(double A, double B, double C, double D) {
    return ResultSlot{A, B, C, D, 0, 0};
}

// A banjo whose axes are 50 mm apart: r1 = 30 and r2 = 40 make a 3-4-5
// triangle, with the stud 24 mm off the line and 18 mm below A.
BanjoGeometry threeFourFive() {
    BanjoGeometry g;
    g.axisDistance = 50;
    g.shortestCentres = 20;
    g.shaftClearance = 5;
    g.checksPlacement = true;
    return g;
}

void expectPoint(PlanePoint actual, PlanePoint expected) {
    EXPECT_NEAR(actual.x, expected.x, Near);
    EXPECT_NEAR(actual.y, expected.y, Near);
}

std::vector<int> faultTests(const calc::TrainPlacement& p) {
    std::vector<int> tests;
    for (const calc::PlacementFault& fault : p.faults) {
        tests.push_back(fault.test);
    }
    return tests;
}

TEST(TrainPlacement, TheStudStandsWhereTheTwoCentreDistancesMeetAwayFromTheBed) {
    struct Case {
        ResultSlot train;
        double module;
    };
    // The same triangle in module 1 and module 2.
    for (const Case& c : {Case{train(20, 40, 30, 50), 1}, Case{train(10, 20, 15, 25), 2}}) {
        BanjoGeometry g = threeFourFive();
        g.module = c.module;
        const auto p = calc::PlaceTrain(c.train, g);
        ASSERT_TRUE(p);
        EXPECT_TRUE(p->studMeets);
        EXPECT_FALSE(p->twoGears);
        EXPECT_EQ(p->r1, 30.0);
        EXPECT_EQ(p->r2, 40.0);
        expectPoint(p->a, {0, 0});
        expectPoint(p->d, {0, 50});
        expectPoint(p->stud, {-24, 18});
        ASSERT_EQ(p->gears.size(), 4U);
        const std::vector<GearPlace> order{GearPlace::A, GearPlace::B, GearPlace::C, GearPlace::D};
        for (std::size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(p->gears[i].place, order[i]);
        }
        EXPECT_EQ(p->gears[1].pitchRadius, 20.0); // B: m z / 2 in both modules
        EXPECT_EQ(p->gears[3].pitchRadius, 25.0);
        expectPoint(p->gears[2].centre, {-24, 18});
        EXPECT_TRUE(p->faults.empty());
        EXPECT_FALSE(p->slotStart);
    }
}

TEST(TrainPlacement, TheDefaultBanjoPlacesAnEvenTrainHalfWayDown) {
    // r1 = r2 = 45 on axes 70 mm apart: 35 mm down, sqrt(45² - 35²) = sqrt(800) off the line.
    const auto p = calc::PlaceTrain(train(40, 50, 30, 60), calc::DefaultGeometry);
    ASSERT_TRUE(p);
    expectPoint(p->stud, {-std::sqrt(800.0), 35});
    EXPECT_TRUE(p->faults.empty());
}

TEST(TrainPlacement, AShortTrainLeavesItsGapToTheLeadScrewOnTheLine) {
    // 20 + 30 + 20 + 40 = 110 < 140: r1 = 25, r2 = 30, 15 mm short of S = 70.
    // Also r1 and r2 under the shortest centres 34.5.
    const auto p = calc::PlaceTrain(train(20, 30, 20, 40), calc::DefaultGeometry);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->studMeets);
    expectPoint(p->stud, {0, 25});
    EXPECT_EQ(faultTests(*p), (std::vector<int>{3, 4, 5}));
    // From C's rim (25 + 10) to D's (70 - 20).
    expectPoint(p->faults[0].from, {0, 35});
    expectPoint(p->faults[0].to, {0, 50});
    expectPoint(p->faults[1].from, {0, 0}); // A to the stud
    expectPoint(p->faults[1].to, {0, 25});
    expectPoint(p->faults[2].from, {0, 25}); // the stud to D
    expectPoint(p->faults[2].to, {0, 70});
}

TEST(TrainPlacement, AGearOfTheStudThatHitsAShaftIsMarkedAtItsRim) {
    // With 15 mm of clearance, test 1: C + D = 80 < B + 2s = 82. B's rim lies
    // 40 - 26 = 14 mm from D's axis, 0.6, 0.8 of the way from the stud to D.
    BanjoGeometry g = threeFourFive();
    g.shaftClearance = 15;
    const auto first = calc::PlaceTrain(train(8, 52, 30, 50), g);
    ASSERT_TRUE(first);
    ASSERT_EQ(faultTests(*first), std::vector<int>{1});
    expectPoint(first->faults[0].from, {0, 50});
    expectPoint(first->faults[0].to, {-24 + 0.6 * 26, 18 + 0.8 * 26});

    // Test 2: A + B = 60 < C + 2s = 62; C's rim 30 - 26 = 4 mm from A's axis.
    const auto second = calc::PlaceTrain(train(20, 40, 52, 28), g);
    ASSERT_TRUE(second);
    ASSERT_EQ(faultTests(*second), std::vector<int>{2});
    expectPoint(second->faults[0].from, {0, 0});
    expectPoint(second->faults[0].to, {-24 + 0.8 * 26, 18 - 0.6 * 26});
}

TEST(TrainPlacement, AStudThatCannotBePlacedShowsTheMeshLeftOpen) {
    struct Case {
        ResultSlot train;
        PlanePoint stud, gapFrom, gapTo;
    };
    const std::vector<Case> cases{
        // r1 = 100, r2 = 40: the stud 100 below A, 10 mm beyond D's reach:
        // from C's rim (100 - 15) to D's (50 + 25).
        {train(140, 60, 30, 50), {0, 100}, {0, 85}, {0, 75}},
        // r1 = 20, r2 = 80: the stud 30 above A, 10 mm short of it: from B's
        // rim (-30 + 10) to A's (-10).
        {train(20, 20, 30, 130), {0, -30}, {0, -20}, {0, -10}},
    };
    for (const Case& c : cases) {
        const auto p = calc::PlaceTrain(c.train, threeFourFive());
        ASSERT_TRUE(p);
        EXPECT_FALSE(p->studMeets);
        expectPoint(p->stud, c.stud);
        ASSERT_EQ(faultTests(*p), std::vector<int>{6});
        expectPoint(p->faults[0].from, c.gapFrom);
        expectPoint(p->faults[0].to, c.gapTo);
    }
    // The main window's banjo does not test the placement: nothing is marked.
    BanjoGeometry unchecked = threeFourFive();
    unchecked.checksPlacement = false;
    const auto p = calc::PlaceTrain(train(140, 60, 30, 50), unchecked);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->studMeets);
    EXPECT_TRUE(p->faults.empty());
}

TEST(TrainPlacement, TheSlotRunsFromTheShortestCentresToItsEndTowardsTheStud) {
    BanjoGeometry g = threeFourFive();
    g.longestCentres = 35; // r2 = 40 lies 5 mm beyond it
    const auto p = calc::PlaceTrain(train(20, 40, 30, 50), g);
    ASSERT_TRUE(p);
    ASSERT_TRUE(p->slotStart && p->slotEnd);
    // From D (0, 50) towards the stud (-24, 18): -0.6, -0.8 per mm.
    expectPoint(*p->slotStart, {-12, 34});
    expectPoint(*p->slotEnd, {-21, 22});
    EXPECT_EQ(p->slotWidth, 10.0);
    ASSERT_EQ(faultTests(*p), std::vector<int>{7});
    expectPoint(p->faults[0].from, {-21, 22});
    expectPoint(p->faults[0].to, {-24, 18});
}

TEST(TrainPlacement, AGearTooLargeForTheCoverIsMarkedByItsTipCircle) {
    BanjoGeometry g = threeFourFive();
    g.largestDiameter = 50; // 48 teeth at most in module 1
    const auto p = calc::PlaceTrain(train(20, 40, 30, 50), g);
    ASSERT_TRUE(p);
    ASSERT_EQ(faultTests(*p), std::vector<int>{8});
    expectPoint(p->faults[0].from, {0, 50});
    EXPECT_EQ(p->faults[0].tipRadius, 26.0);
}

TEST(TrainPlacement, ATwoGearTrainRunsThroughAnIdlerOnTheStud) {
    // 40 and 40 on the default banjo: the idler at least 69 - 40 = 29 teeth
    // and (1.25 * 140 - 80) / 2 = 47.5, so 48; r1 = r2 = 44.
    EXPECT_EQ(calc::IdlerTeeth(40, 40, calc::DefaultGeometry), 48.0);
    EXPECT_EQ(calc::IdlerTeeth(127, 127, calc::DefaultGeometry), 20.0);
    EXPECT_EQ(calc::IdlerTeeth(20, 100, calc::DefaultGeometry), 49.0);
    const auto p = calc::PlaceTrain(train(40, 0, 0, 40), calc::DefaultGeometry);
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->twoGears);
    EXPECT_TRUE(p->studMeets);
    ASSERT_EQ(p->gears.size(), 3U);
    EXPECT_EQ(p->gears[1].place, GearPlace::Idler);
    EXPECT_EQ(p->gears[1].teeth, 0.0);
    EXPECT_EQ(p->gears[1].pitchRadius, 24.0);
    expectPoint(p->stud, {-std::sqrt(44.0 * 44.0 - 35.0 * 35.0), 35});
    EXPECT_TRUE(p->faults.empty());

    // A = 12 < 2s/m = 18: the idler's rim 6 mm from A's axis.
    const auto small = calc::PlaceTrain(train(12, 0, 0, 40), calc::DefaultGeometry);
    ASSERT_TRUE(small);
    ASSERT_EQ(faultTests(*small), std::vector<int>{2});
    const double toA = std::hypot(small->faults[0].to.x, small->faults[0].to.y);
    EXPECT_NEAR(toA, 6, Near);
}

TEST(TrainPlacement, ATrainThatCannotBeDrawnHasNoPlace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const ResultSlot& t :
         {train(0, 40, 30, 50), train(20, 0, 30, 50), train(20, 40, 0, 50), train(20, 40, 30, 0),
          train(-20, 40, 30, 50), train(nan, 40, 30, 50), train(20, 40, inf, 50),
          train(1e308, 1e308, 30, 50)}) {
        EXPECT_FALSE(calc::PlaceTrain(t, calc::DefaultGeometry)) << t.A << " " << t.C;
    }
    BanjoGeometry broken;
    broken.module = 0;
    EXPECT_FALSE(calc::PlaceTrain(train(20, 40, 30, 50), broken));
}

} // namespace
