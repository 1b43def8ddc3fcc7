// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using calc::ResultList;
using calctest::ListOf;
using calctest::Teeth;
using calctest::TeethOf;
using calctest::Train;

void order(ResultList& list) {
    calc::SortByDeviation(list);
    calc::SortTies(list);
}

std::vector<double> accuracies(const ResultList& list, int n) {
    std::vector<double> values;
    for (int k = 0; k < n; ++k) {
        values.push_back(list[k].Accuracy);
    }
    return values;
}

TEST(Ordering, ClosestToTheTargetFirstOnEitherSide) {
    ResultList list = ListOf(
        {Train(30, 40, 50, 60, 1.004), Train(31, 40, 50, 60, 0.997), Train(32, 40, 50, 60, 1.001)});
    order(list);
    EXPECT_EQ(accuracies(list, 3), (std::vector<double>{1.001, 0.997, 1.004}));
    EXPECT_EQ(calc::PackedFilledCount(list), 3);
}

TEST(Ordering, ExactlyEqualDeviationsGoByToothSumLargestFirst) {
    struct Case {
        std::vector<calc::ResultSlot> before;
        std::vector<Teeth> after;
    };
    const Case cases[] = {
        // 0.0078125 below and above 1: equal deviations, so the larger tooth sum wins.
        {{Train(30, 40, 50, 60, 0.9921875), Train(40, 50, 60, 70, 1.0078125)},
         {{40, 50, 60, 70}, {30, 40, 50, 60}}},
        {{Train(40, 50, 60, 70, 1.0078125), Train(30, 40, 50, 60, 0.9921875)},
         {{40, 50, 60, 70}, {30, 40, 50, 60}}},
        // Two-gear trains: the sum is A + D.
        {{Train(30, 0, 0, 30, 1), Train(40, 0, 0, 40, 1)}, {{40, 0, 0, 40}, {30, 0, 0, 30}}},
        // Equal deviation and equal sum: the order stays.
        {{Train(30, 40, 50, 60, 1.002), Train(30, 60, 50, 40, 1.002)},
         {{30, 40, 50, 60}, {30, 60, 50, 40}}},
        // Deviations one bit apart are not equal: the sum plays no part.
        {{Train(30, 0, 0, 30, 1), Train(40, 50, 60, 70, std::nextafter(1.0, 2.0))},
         {{30, 0, 0, 30}, {40, 50, 60, 70}}},
        // One train, or none.
        {{Train(30, 40, 50, 60, 1.5)}, {{30, 40, 50, 60}}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        ResultList list;
        calc::ClearResultList(list);
        for (std::size_t k = 0; k < c.before.size(); ++k) {
            list[k] = c.before[k];
        }
        order(list);
        EXPECT_EQ(TeethOf(list), c.after);
    }
}

TEST(Ordering, ASlotWithNegativeAIsABarrier) {
    ResultList list = ListOf({Train(30, 40, 50, 60, 1.003), Train(31, 40, 50, 60, 1.001),
                              Train(-5, 40, 50, 60, 1.0), Train(32, 40, 50, 60, 1.004),
                              Train(33, 40, 50, 60, 1.002), Train(34, 40, 50, 60, 1.0)});
    order(list);
    EXPECT_EQ(accuracies(list, 6), (std::vector<double>{1.001, 1.003, 1.0, 1.0, 1.002, 1.004}));
    EXPECT_EQ(list[2].A, -5);

    // The same with equal deviations around the barrier: sums are compared only
    // between neighbours that both take part.
    list = ListOf({Train(30, 0, 0, 30, 1), Train(-5, 0, 0, 90, 1), Train(40, 0, 0, 40, 1)});
    order(list);
    EXPECT_EQ(TeethOf(list), (std::vector<Teeth>{{30, 0, 0, 30}, {-5, 0, 0, 90}, {40, 0, 0, 40}}));
}

TEST(Ordering, EmptySlotsInBetweenAreBarriersToo) {
    ResultList list = ListOf({Train(30, 40, 50, 60, 1.003), Train(31, 40, 50, 60, 1.001)});
    list[5] = Train(32, 40, 50, 60, 1.004);
    list[6] = Train(33, 40, 50, 60, 1.002);
    order(list);
    EXPECT_EQ(list[0].Accuracy, 1.001);
    EXPECT_EQ(list[1].Accuracy, 1.003);
    EXPECT_EQ(list[5].Accuracy, 1.002);
    EXPECT_EQ(list[6].Accuracy, 1.004);
}

TEST(Ordering, FaultsInTheKeysStopWithTheFirstInSweepOrder) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::vector<calc::ResultSlot> trains;
        std::optional<calc::ErrorKind> sortByDeviation, sortTies;
    };
    const auto invalid = calc::ErrorKind::InvalidOperation;
    const auto overflow = calc::ErrorKind::Overflow;
    const Case cases[] = {
        {{Train(30, 40, 50, 60, nan)}, invalid, invalid},
        // Only the tie-break works out tooth sums.
        {{Train(30, 40, 50, 60, 1), Train(1e308, 1e308, 1, 1, 1)}, {}, overflow},
        // Slot 1's deviation is met before slot 0's tooth sum.
        {{Train(1e308, 1e308, 1, 1, 1), Train(30, 40, 50, 60, nan)}, invalid, invalid},
        // Slot 1's tooth sum is met before slot 2's deviation.
        {{Train(30, 40, 50, 60, 1), Train(1e308, 1e308, 1, 1, 1), Train(30, 40, 50, 60, nan)},
         invalid,
         overflow},
    };
    for (const Case& c : cases) {
        ResultList list;
        calc::ClearResultList(list);
        for (std::size_t k = 0; k < c.trains.size(); ++k) {
            list[k] = c.trains[k];
        }
        ResultList copy = list;
        EXPECT_EQ(reference::ErrorOf([&] { calc::SortByDeviation(copy); }), c.sortByDeviation);
        copy = list;
        EXPECT_EQ(reference::ErrorOf([&] { calc::SortTies(copy); }), c.sortTies);
        copy = list;
        EXPECT_EQ(reference::ErrorOf([&] { reference::SortTies(copy); }), c.sortTies);
    }
}

} // namespace
