// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

#include "calc/accepted_ratios.h"
#include "calc/fault_bound.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

using calc::ErrorKind;
using calc::GearTable;
using calc::ResultList;
using calctest::Teeth;
using calctest::TeethOf;

struct Search {
    ResultList list;
    int count;
};

Search search(const GearTable& gears, double lead, double target) {
    Search s;
    calc::ClearResultList(s.list);
    s.count = calc::SearchTrains(s.list, gears, lead, target, calc::LowBoundOf(target),
                                 calc::HighBoundOf(target));
    return s;
}

double realTpi(double A, double B, double C, double D, double lead) {
    return 1 / (((C / D) * (A / B)) * lead);
}

TEST(SearchTrains, InitialGearsFillTheListInSearchOrder) {
    const double target = calc::TargetTpiFromMillimetres(1).value();
    const Search s = search(calctest::InitialGears(), calc::SixteenTpiLeadPitch, target);
    EXPECT_EQ(s.count, 101);
    EXPECT_EQ(calctest::FilledCount(s.list), 101);

    const calc::ResultSlot& first = s.list[0];
    EXPECT_EQ(TeethOf(s.list)[0], (Teeth{30, 35, 55, 75}));
    EXPECT_EQ(first.RealTpi, realTpi(30, 35, 55, 75, 0.0625));
    EXPECT_NEAR(first.RealTpi, 280.0 / 11, 1e-12);
    EXPECT_EQ(first.Accuracy, first.RealTpi / 25.4);
    EXPECT_NEAR(first.Accuracy, 1.002147, 1e-6);
    EXPECT_EQ(TeethOf(s.list)[1], (Teeth{30, 40, 50, 60}));
    EXPECT_EQ(s.list[1].RealTpi, 25.6);
    EXPECT_EQ(TeethOf(s.list)[2], (Teeth{30, 40, 55, 65}));
    EXPECT_EQ(TeethOf(s.list)[100], (Teeth{70, 127, 40, 35}));
    EXPECT_EQ(s.list[100].RealTpi, 25.4);
    EXPECT_EQ(s.list[100].Accuracy, 1.0);
    for (const Teeth& t : TeethOf(s.list)) {
        EXPECT_LT(t[0], 75);
    }

    // Without the cap, 124 trains would be accepted.
    const GearTable g = calctest::InitialGears();
    int accepted = 0;
    for (int a = 0; a < 13; ++a) {
        for (int b = 0; b < 13; ++b) {
            for (int c = 0; c < 13; ++c) {
                for (int d = 0; d < 13; ++d) {
                    const double tpi = realTpi(g[a], g[b], g[c], g[d], 0.0625);
                    const bool distinct = a != b && a != c && a != d && b != c && b != d && c != d;
                    accepted += distinct && tpi > calc::LowBoundOf(target) &&
                                tpi < calc::HighBoundOf(target);
                }
            }
        }
    }
    EXPECT_EQ(accepted, 124);
}

TEST(SearchTrains, ComboPairIsMountedAsBAndCInBothOrders) {
    GearTable gears{};
    gears[0] = 20;
    gears[1] = 40;
    gears[24] = 30;
    gears[25] = 60;
    const Search s = search(gears, calc::SixteenTpiLeadPitch, 16);
    EXPECT_EQ(s.count, 2);
    EXPECT_EQ(TeethOf(s.list), (std::vector<Teeth>{{20, 30, 60, 40}, {40, 60, 30, 20}}));
    for (int k : {0, 1}) {
        EXPECT_EQ(s.list[k].RealTpi, 16.0);
        EXPECT_EQ(s.list[k].Accuracy, 1.0);
    }
    EXPECT_EQ(s.list[2].RealTpi, 0.000005); // untouched slots stay cleared
}

TEST(SearchTrains, ATrainRepeatingTheOneBeforeIsNotCounted) {
    const GearTable gears{40, 40, 20, 80};
    const Search s = search(gears, calc::SixteenTpiLeadPitch, 16);
    EXPECT_EQ(s.count, 6);
    EXPECT_EQ(TeethOf(s.list), (std::vector<Teeth>{{40, 20, 40, 80},
                                                   {40, 80, 40, 20},
                                                   {40, 20, 40, 80},
                                                   {40, 80, 40, 20},
                                                   {20, 40, 80, 40},
                                                   {80, 40, 20, 40},
                                                   {80, 40, 20, 40}}));
}

TEST(SearchTrains, TheBandIsOpen) {
    GearTable gears{};
    gears[0] = 20;
    gears[1] = 40;
    gears[24] = 30;
    gears[25] = 60; // both trains cut exactly 16 threads per inch
    struct Band {
        double low, high;
        int count;
    };
    for (const Band band : {Band{16, 17, 0}, Band{15, 16, 0}, Band{15.9, 16.1, 2}}) {
        ResultList list;
        calc::ClearResultList(list);
        EXPECT_EQ(calc::SearchTrains(list, gears, 0.0625, 16, band.low, band.high), band.count);
    }
}

TEST(SearchTrains, NegativeToothCountsTakePart) {
    GearTable gears{};
    gears[0] = -20;
    gears[1] = -40;
    gears[24] = 30;
    gears[25] = 60;
    const Search s = search(gears, calc::SixteenTpiLeadPitch, 16);
    EXPECT_EQ(TeethOf(s.list), (std::vector<Teeth>{{-20, 30, 60, -40}, {-40, 60, 30, -20}}));
}

TEST(SearchTrains, GearListsThatFormNoTrainGiveAnEmptyList) {
    GearTable oneCombo{};
    oneCombo[0] = 20;
    oneCombo[1] = 40;
    oneCombo[2] = 30;
    oneCombo[24] = 30; // pair with one gear only
    oneCombo[27] = 60; // the other pair's second gear only
    const GearTable cases[] = {GearTable{}, GearTable{40}, GearTable{40, 50, 60}, oneCombo};
    for (const GearTable& gears : cases) {
        // A lead of 0 would divide by zero at the first train: there is none.
        for (const double lead : {0.0625, 0.0}) {
            const Search s = search(gears, lead, 16);
            EXPECT_EQ(s.count, 0);
            EXPECT_EQ(calctest::FilledCount(s.list), 0);
        }
    }
}

TEST(SearchTrains, ALeadOfZeroDividesByZeroAtTheFirstTrain) {
    EXPECT_EQ(reference::ErrorOf([] { search(calctest::InitialGears(), 0.0, 25.4); }),
              ErrorKind::DivisionByZero);
    GearTable combo{};
    combo[0] = 20;
    combo[1] = 40;
    combo[24] = 30;
    combo[25] = 60;
    EXPECT_EQ(reference::ErrorOf([&] { search(combo, 0.0, 16); }), ErrorKind::DivisionByZero);
}

TEST(SearchTrains, ArithmeticFaultsStopTheSearchWithTheirKind) {
    GearTable huge{};
    huge[0] = 1e200;
    huge[1] = 1e-200; // A / B overflows in the first train
    huge[2] = 3;
    huge[3] = 4;
    EXPECT_EQ(reference::ErrorOf([&] { search(huge, 0.0625, 16); }), ErrorKind::Overflow);

    // With the smallest subnormal lead: the first train's travel, 0.625 of it,
    // rounds up to it and its reciprocal overflows; 0.4 of it rounds to 0.
    const double tiny = std::numeric_limits<double>::denorm_min();
    EXPECT_EQ(reference::ErrorOf([&] {
                  search(GearTable{30, 40, 50, 60}, tiny, 16);
              }),
              ErrorKind::Overflow);
    EXPECT_EQ(reference::ErrorOf([&] {
                  search(GearTable{30, 60, 40, 50}, tiny, 16);
              }),
              ErrorKind::DivisionByZero);
}

TEST(SearchTrains, TrainsAfterAFullListAreStillWorkedOut) {
    // Every combo-pair train is accepted and the list fills with them; the
    // first four-single-gear train then overflows: 1e150/1e-150 * 1e150/1e-150.
    GearTable gears{1e150, 1e-150, 1e150, 1e-150, 30, 35, 40, 45, 50, 55, 60, 65};
    for (int k = 24; k < 32; ++k) {
        gears[k] = 20 + k;
    }
    ResultList list;
    calc::ClearResultList(list);
    EXPECT_EQ(reference::ErrorOf([&] { calc::SearchTrains(list, gears, 0.0625, 1, 0, 1e308); }),
              ErrorKind::Overflow);
    // Without the four extreme gears the same search ends with a full list.
    for (int k = 0; k < 4; ++k) {
        gears[k] = 0;
    }
    calc::ClearResultList(list);
    EXPECT_EQ(calc::SearchTrains(list, gears, 0.0625, 1, 0, 1e308), 101);
}

void expectBandEndsExact(double lead, double target) {
    SCOPED_TRACE(std::to_string(lead) + " " + std::to_string(target));
    const double low = calc::LowBoundOf(target);
    const double high = calc::HighBoundOf(target);
    const auto inBand = [&](double ratio) {
        const double tpi = 1 / (ratio * lead);
        return tpi > low && tpi < high;
    };
    const auto band = calc::AcceptedRatios(lead, low, high);
    ASSERT_TRUE(band);
    EXPECT_TRUE(inBand(band->low));
    EXPECT_TRUE(inBand(band->high));
    EXPECT_FALSE(inBand(std::nextafter(band->low, -INFINITY)));
    EXPECT_FALSE(inBand(std::nextafter(band->high, INFINITY)));
    const double middle = 1 / (target * lead);
    EXPECT_TRUE(band->contains(middle));
    EXPECT_FALSE(band->contains(-middle));
}

TEST(AcceptedRatios, EndsAreTheLastRatiosWhoseRealTpiLiesInTheOpenBand) {
    for (const double lead : {0.0625, 0.08, 1.5 / 25.4, -0.0625}) {
        for (const double target : {25.4, 16.93333333333333, 16.0, 508.0, 1e-300, 1e300}) {
            expectBandEndsExact(lead, target);
        }
    }
    // A band too narrow for any RealTpi between its ends.
    EXPECT_FALSE(calc::AcceptedRatios(0.0625, 16, std::nextafter(16.0, 17.0)));
}

TEST(AcceptedRatios, EndsAreExactForPitchesAndLeadsOfEveryKind) {
    // The ends are found from a first guess near each: whatever the guess,
    // they must be the exact last ratios of the band.
    std::mt19937_64 random(19);
    std::uniform_real_distribution<double> exponent(-3, 4);
    for (int k = 0; k < 300; ++k) {
        const double lead = (k % 2 == 0 ? 1 : -1) * std::pow(10.0, exponent(random) - 2);
        expectBandEndsExact(lead, std::pow(10.0, exponent(random)));
    }
}

TEST(SearchCannotFault, HoldsOnlyWhenTheExtremeTrainsStayFinite) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        GearTable gears;
        double lead;
        bool cannotFault;
    };
    const Case cases[] = {
        {calctest::FullGearSet(), 0.0625, true},
        {GearTable{}, 0.0625, true}, // no gear: nothing is worked out
        {calctest::InitialGears(), 0.0, false},
        {calctest::InitialGears(), inf, false},
        {GearTable{30, inf, 40, 50}, 0.0625, false},
        {GearTable{30, -40, 50, 60}, -0.0625, true},
        {GearTable{1e150, 1e-150, 30}, 0.0625, false},
        {GearTable{1, 1000, 999, 998}, 1e-303, false}, // safe, but not provably so
        {GearTable{1, 1000, 999, 998}, 1e-300, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calc::SearchCannotFault(c.gears, c.lead), c.cannotFault)
            << testing::PrintToString(c.gears) << " lead " << c.lead;
    }
}

} // namespace
