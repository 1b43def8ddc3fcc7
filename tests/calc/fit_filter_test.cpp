// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

using calc::ResultList;
using calctest::ListOfTeeth;
using calctest::Teeth;
using calctest::TeethOf;

TEST(FitFilter, EachTestOnItsOwn) {
    struct Case {
        Teeth train;
        std::set<int> failing;
    };
    const Case cases[] = {
        {{18, 0, 0, 40}, {}},
        {{40, 0, 0, 18}, {}},
        {{17, 0, 0, 40}, {2}},
        {{40, 0, 0, 17}, {1}},
        {{40, 30, 50, 35}, {}},
        {{40, 29, 50, 35}, {}}, // A + B = 69 passes test 4, 69 >= 50 + 18 passes test 2
        {{40, 28, 50, 35}, {4}},
        {{36, 34, 33, 37}, {}},  // tooth sum 140
        {{36, 34, 33, 36}, {3}}, // tooth sum 139
        {{70, 127, 40, 35}, {1}},
        {{35, 65, 127, 80}, {2}},
        {{80, 20, 30, 35}, {5}},
        {{0, 0, 0, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        const calc::ResultSlot slot =
            calctest::Train(c.train[0], c.train[1], c.train[2], c.train[3]);
        for (int test = 1; test <= calc::FitTestCount; ++test) {
            SCOPED_TRACE(testing::PrintToString(c.train) + " test " + std::to_string(test));
            EXPECT_EQ(calc::PassesFitTest(slot, test), c.failing.count(test) == 0);
        }
    }
}

TEST(FitFilter, ATrainMovedIntoTheVisitedSlotFacesOnlyTheRemainingTests) {
    // At j = 0 test 1 removes the first train and test 2 the second, which has
    // just moved into slot 0; the third moves in next and meets tests 3 to 5
    // only, so the first sweep keeps it although it fails test 1.
    ResultList list = ListOfTeeth({{70, 127, 40, 35}, {35, 65, 127, 80}, {70, 127, 41, 35}});
    EXPECT_TRUE(calc::FitFilterSweep(list));
    EXPECT_EQ(TeethOf(list), (std::vector<Teeth>{{70, 127, 41, 35}}));
    EXPECT_TRUE(calc::FitFilterSweep(list));
    EXPECT_TRUE(TeethOf(list).empty());
    EXPECT_FALSE(calc::FitFilterSweep(list));
}

TEST(FitFilter, ThreeSweepsLeaveTheEighthOfEightFailingTrains) {
    for (const int trains : {8, 7}) {
        ResultList list;
        calc::ClearResultList(list);
        for (int k = 0; k < trains; ++k) {
            list[k] = calctest::Train(80 + k, 20, 30, 35); // each fails test 5 alone
        }
        ResultList bySweeps = list;
        calc::FitFilter(list);
        if (trains == 8) {
            EXPECT_EQ(TeethOf(list), (std::vector<Teeth>{{87, 20, 30, 35}}));
        } else {
            EXPECT_TRUE(TeethOf(list).empty());
        }
        const int left[] = {trains - 4, trains - 6, trains - 7};
        for (const int expected : left) {
            calc::FitFilterSweep(bySweeps);
            EXPECT_EQ(calctest::FilledCount(bySweeps), expected);
        }
    }
}

TEST(FitFilter, TheTwinThatWouldFitIsAlreadyGone) {
    ResultList list = ListOfTeeth({{70, 127, 40, 35}, {70, 35, 40, 127}});
    calc::RemoveEquivalents(list);
    calc::FitFilter(list);
    EXPECT_TRUE(TeethOf(list).empty());
    EXPECT_EQ(calc::PackedFilledCount(list), 0);
}

TEST(FitFilter, TrainsThatFitStayInOrder) {
    ResultList list = ListOfTeeth({{40, 30, 50, 35}, {18, 0, 0, 40}, {36, 34, 33, 37}});
    const ResultList before = list;
    calc::FitFilter(list);
    EXPECT_TRUE(calctest::SameSlots(list, before));

    calc::ClearResultList(list);
    calc::FitFilter(list);
    EXPECT_EQ(calc::PackedFilledCount(list), 0);
}

TEST(FitFilter, AProductOfFourHugeToothCountsOverflows) {
    ResultList list = ListOfTeeth({{1e100, 1e100, 1e100, 1e100}});
    EXPECT_EQ(reference::ErrorOf([&] { calc::FitFilter(list); }), calc::ErrorKind::Overflow);
}

} // namespace
