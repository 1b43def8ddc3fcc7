// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

#include "test_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using calc::ResultList;
using calc::Twin;
using calctest::ListOfTeeth;
using calctest::Teeth;
using calctest::TeethOf;
using calctest::Train;

TEST(ReduceTrains, RewritesTrainsWithEqualNeighboursAsTwoGearTrains) {
    struct Case {
        Teeth before, after;
    };
    const Case cases[] = {
        {{40, 40, 30, 60}, {30, 0, 0, 60}}, // A = B
        {{30, 45, 45, 60}, {30, 0, 0, 60}}, // B = C
        {{30, 45, 60, 60}, {30, 0, 0, 45}}, // C = D
        {{40, 40, 60, 60}, {60, 0, 0, 60}}, // A = B first; C = D no longer holds
        {{45, 40, 40, 40}, {45, 0, 0, 40}}, // B = C first; C = D no longer holds
        {{30, 45, 50, 60}, {30, 45, 50, 60}},
    };
    ResultList list;
    calc::ClearResultList(list);
    for (int k = 0; k < 6; ++k) {
        list[k] = Train(cases[k].before[0], cases[k].before[1], cases[k].before[2],
                        cases[k].before[3], 1.25, 20);
    }
    calc::ReduceTrains(list);
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ((Teeth{list[k].A, list[k].B, list[k].C, list[k].D}), cases[k].after);
        EXPECT_EQ(list[k].Accuracy, 1.25);
        EXPECT_EQ(list[k].RealTpi, 20);
    }
    for (int k = 6; k < calc::ResultSlotCount; ++k) {
        EXPECT_TRUE(calctest::BitEqual(list[k], calc::ClearedSlot));
    }
}

TEST(RemoveSlot, MovesTheLaterSlotsDownAndClearsSlot100) {
    ResultList list;
    for (int k = 0; k < calc::ResultSlotCount; ++k) {
        list[k] = Train(k + 1, 2, 3, 4, 1 + k / 1000.0, k);
    }
    const ResultList before = list;
    calc::RemoveSlot(list, 40);
    for (int k = 0; k < 40; ++k) {
        EXPECT_TRUE(calctest::BitEqual(list[k], before[k]));
    }
    for (int k = 40; k < 100; ++k) {
        EXPECT_TRUE(calctest::BitEqual(list[k], before[k + 1]));
    }
    EXPECT_TRUE(calctest::BitEqual(list[100], calc::ClearedSlot));

    list = before;
    calc::RemoveSlot(list, 100);
    EXPECT_TRUE(calctest::BitEqual(list[99], before[99]));
    EXPECT_TRUE(calctest::BitEqual(list[100], calc::ClearedSlot));

    list = before;
    calc::RemoveSlot(list, -1);
    calc::RemoveSlot(list, 101);
    EXPECT_TRUE(calctest::SameSlots(list, before));
}

TEST(RemoveRepeats, KeepsTheFirstOfEveryTrainInOrder) {
    ResultList list = ListOfTeeth({{40, 0, 0, 60}, {30, 45, 50, 60}, {40, 0, 0, 60}});
    calc::RemoveRepeats(list);
    EXPECT_EQ(TeethOf(list), (std::vector<Teeth>{{40, 0, 0, 60}, {30, 45, 50, 60}}));

    // Tooth counts alone decide: Accuracy differing in the last bit does not.
    list = calctest::ListOf({Train(30, 40, 50, 60, 1.0), Train(35, 40, 50, 60),
                             Train(30, 40, 50, 60, std::nextafter(1.0, 2.0))});
    calc::RemoveRepeats(list);
    ASSERT_EQ(calctest::FilledCount(list), 2);
    EXPECT_EQ(list[0].Accuracy, 1.0);
    EXPECT_EQ(list[1].A, 35);

    // Trains that the reduction made equal.
    list = ListOfTeeth({{40, 40, 30, 60}, {30, 45, 45, 60}});
    calc::ReduceTrains(list);
    calc::RemoveRepeats(list);
    EXPECT_EQ(TeethOf(list), (std::vector<Teeth>{{30, 0, 0, 60}}));
}

TEST(RemoveRepeats, ATrainMovedIntoTheScannedSlotWaitsForTheNextSweep) {
    ResultList list;
    list.fill(Train(40, 50, 60, 70));
    const int expected[] = {6, 2, 1};
    for (int sweep = 0; sweep < 3; ++sweep) {
        SCOPED_TRACE(sweep);
        EXPECT_TRUE(calc::RemoveRepeatsSweep(list));
        EXPECT_EQ(calctest::FilledCount(list), expected[sweep]);
    }
    EXPECT_FALSE(calc::RemoveRepeatsSweep(list));
    EXPECT_EQ(list[0].A, 40);

    list.fill(Train(40, 50, 60, 70));
    calc::RemoveRepeats(list);
    EXPECT_EQ(calctest::FilledCount(list), 1);
}

TEST(RemoveRepeats, RemovesTheUncountedCopyInSlot100) {
    ResultList list;
    for (int k = 0; k < 100; ++k) {
        list[k] = Train(20 + k, 30, 40, 50);
    }
    list[100] = list[99];
    const ResultList before = list;
    calc::RemoveRepeats(list);
    for (int k = 0; k < 100; ++k) {
        EXPECT_TRUE(calctest::BitEqual(list[k], before[k]));
    }
    EXPECT_TRUE(calctest::BitEqual(list[100], calc::ClearedSlot));
}

TEST(RemoveEquivalents, RemovesTheLaterOfTwoTwins) {
    struct Case {
        std::vector<Teeth> before, after;
    };
    const Case cases[] = {
        // Pairs exchanged: the second and fourth are twins of the first and third.
        {{{40, 20, 40, 80}, {40, 80, 40, 20}, {20, 40, 80, 40}, {80, 40, 20, 40}},
         {{40, 20, 40, 80}, {20, 40, 80, 40}}},
        // Driven gears exchanged.
        {{{40, 50, 60, 70}, {40, 70, 60, 50}}, {{40, 50, 60, 70}}},
        // Driving gears exchanged: no twin.
        {{{40, 50, 60, 70}, {60, 50, 40, 70}}, {{40, 50, 60, 70}, {60, 50, 40, 70}}},
        // The third is the driven twin of the second only, which the pairs
        // sweeps have already removed.
        {{{40, 50, 60, 70}, {60, 70, 40, 50}, {60, 50, 40, 70}},
         {{40, 50, 60, 70}, {60, 50, 40, 70}}},
        // Two-gear trains of different ratios.
        {{{40, 0, 0, 60}, {60, 0, 0, 40}}, {{40, 0, 0, 60}, {60, 0, 0, 40}}},
        // A train whose B equals its D is its own driven twin: nothing happens.
        {{{40, 50, 60, 50}}, {{40, 50, 60, 50}}},
    };
    for (const Case& c : cases) {
        ResultList list;
        calc::ClearResultList(list);
        for (std::size_t k = 0; k < c.before.size(); ++k) {
            list[k] = Train(c.before[k][0], c.before[k][1], c.before[k][2], c.before[k][3]);
        }
        calc::RemoveEquivalents(list);
        EXPECT_EQ(TeethOf(list), c.after);
        EXPECT_EQ(calc::PackedFilledCount(list), static_cast<int>(c.after.size()));
    }
}

TEST(RemoveEquivalents, TwinRelations) {
    const calc::ResultSlot train = Train(40, 50, 60, 70);
    EXPECT_TRUE(calc::IsTwin(Train(60, 70, 40, 50), train, Twin::PairsExchanged));
    EXPECT_FALSE(calc::IsTwin(Train(60, 70, 40, 50), train, Twin::DrivenExchanged));
    EXPECT_TRUE(calc::IsTwin(Train(40, 70, 60, 50), train, Twin::DrivenExchanged));
    EXPECT_FALSE(calc::IsTwin(Train(40, 70, 60, 50), train, Twin::PairsExchanged));
    EXPECT_FALSE(calc::IsTwin(calc::ClearedSlot, Train(40, 0, 0, 60), Twin::PairsExchanged));
}

TEST(PackedFilledCount, CountsFilledSlotsFollowedOnlyByClearedSlots) {
    ResultList list = ListOfTeeth({{40, 0, 0, 60}, {-30, 45, 50, 60}});
    EXPECT_EQ(calc::PackedFilledCount(list), 2);
    list[50].B = 7; // an empty slot that is not cleared
    EXPECT_EQ(calc::PackedFilledCount(list), -1);
    list = ListOfTeeth({{40, 0, 0, 60}});
    list[60] = Train(30, 40, 50, 60); // a filled slot behind an empty one
    EXPECT_EQ(calc::PackedFilledCount(list), -1);
    list.fill(Train(30, 40, 50, 60));
    EXPECT_EQ(calc::PackedFilledCount(list), 101);
}

} // namespace
