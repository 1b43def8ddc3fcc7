// SPDX-License-Identifier: GPL-3.0-or-later
// The engine against the loop-by-loop model of reference_run.h, on many
// seeded random inputs: the same lists bit for bit and the same error kinds.

#include "calc/gear_calc.h"

#include "reference_run.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using calc::GearTable;
using calc::ResultList;
using calc::ResultSlot;

class RandomInputs {
public:
    explicit RandomInputs(unsigned seed) : random_(seed) {}

    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <class T> T pick(const std::vector<T>& values) { return values[below(values.size())]; }

    double toothCount() {
        switch (below(40)) {
        case 0:
            return -pick<double>({20, 30, 40});
        case 1:
            return pick<double>({40.5, 12.25, 1, 200, 1000});
        case 2:
            return pick<double>({1e200, 1e-200, 1e-310, 1e155, 1e-155});
        default:
            return pick<double>({20, 24, 25, 28, 30, 32, 35, 36, 40, 44, 45,  48,  50, 52,
                                 55, 56, 60, 63, 65, 70, 72, 75, 80, 90, 100, 120, 127});
        }
    }

    GearTable gears(bool extremes) {
        GearTable g{};
        const int singles = below(25);
        for (int k = 0; k < singles; ++k) {
            g[below(24)] = toothCount();
        }
        for (int pair = 24; pair < 32; pair += 2) {
            if (below(3) == 0) {
                g[pair] = toothCount();
                g[pair + 1] = below(4) == 0 ? 0 : toothCount();
            }
        }
        if (!extremes) {
            for (double& tooth : g) {
                if (std::fabs(tooth) > 1e3 || (tooth != 0 && std::fabs(tooth) < 1)) {
                    tooth = 40;
                }
            }
        }
        return g;
    }

    double lead() {
        if (below(30) == 0) {
            return pick<double>({0.0, -0.0625, 1e-300, 1e300});
        }
        return pick<double>(
            {0.0625, 0.08, 1.0 / 12, 1.5 / 25.4, 2 / 25.4, 3 / 25.4, 6 / 25.4, 0.25});
    }

    double target() {
        if (below(2) == 0) {
            return calc::TargetTpiFromMillimetres(pick<double>({0.2, 0.25, 0.5, 0.7, 0.75, 0.8, 1,
                                                                1.25, 1.5, 1.75, 2, 2.5, 3, 4, 6}))
                .value();
        }
        return pick<double>({8, 10, 11, 11.5, 12, 13, 14, 16, 18, 19, 20, 24, 27, 32, 40});
    }

    // A list of trains from few tooth counts, so that repeats, twins, ties,
    // barriers and failing fits are common. Unpacked lists also hold empty
    // slots in the middle with leftovers in their other fields.
    ResultList list(bool packed) {
        ResultList list;
        calc::ClearResultList(list);
        const int filled = below(102);
        const std::vector<double> teeth{0, 20, 30, 40, 60, 80, 127};
        const std::vector<double> accuracy{1, 0.9921875, 1.0078125, 1.002, 0.998, 1.001, 1.01};
        for (int k = 0; k < filled; ++k) {
            ResultSlot& s = list[k];
            s.A = below(12) == 0 ? -20 : pick(teeth);
            if (s.A == 0 && packed) {
                s.A = 40;
            }
            s.B = pick(teeth);
            s.C = pick(teeth);
            s.D = below(3) == 0 ? s.B : pick(teeth);
            s.Accuracy = pick(accuracy);
            s.RealTpi = below(1000) / 16.0;
        }
        return list;
    }

private:
    std::mt19937 random_;
};

// Returns the error that stopped both runs, if any.
std::optional<calc::ErrorKind> expectSameOutcome(const GearTable& gears, double lead,
                                                 double target) {
    SCOPED_TRACE(testing::PrintToString(gears) + " lead " + std::to_string(lead) + " target " +
                 std::to_string(target));
    std::optional<calc::CalculationRun> run;
    const auto error =
        reference::ErrorOf([&] { run = calc::CalculateTrains(gears, lead, target); });
    const reference::Outcome onlyA =
        reference::Run(gears, lead, target, reference::Emptying::OnlyA);
    const reference::Outcome whole =
        reference::Run(gears, lead, target, reference::Emptying::WholeSlot);
    EXPECT_EQ(error, onlyA.error);
    EXPECT_EQ(error, whole.error);
    if (!error && !onlyA.error && !whole.error) {
        EXPECT_EQ(run->ResultCount, onlyA.resultCount);
        EXPECT_TRUE(calctest::SameFilledSlots(run->ResultList, onlyA.list));
        EXPECT_TRUE(calctest::SameSlots(run->ResultList, whole.list));
    }
    return error;
}

TEST(ReferenceComparison, WholeRunsOnTheBenchmarkGearSets) {
    const GearTable initial = calctest::InitialGears();
    const GearTable full = calctest::FullGearSet();
    for (const double mm : {0.05, 0.5, 0.75, 1.0, 1.25, 1.5, 2.0, 3.0}) {
        expectSameOutcome(initial, calc::SixteenTpiLeadPitch,
                          calc::TargetTpiFromMillimetres(mm).value());
        expectSameOutcome(full, calc::SixteenTpiLeadPitch,
                          calc::TargetTpiFromMillimetres(mm).value());
    }
    for (const double tpi : {8.0, 11.0, 19.0, 20.0, 40.0}) {
        expectSameOutcome(full, calc::LeadPitchFromMillimetres(1.5).value(), tpi);
    }
}

TEST(ReferenceComparison, WholeRunsWithNegativeValuesAndExtremeLeads) {
    GearTable mixed = calctest::FullGearSet();
    for (int k = 1; k < 32; k += 3) {
        mixed[k] = -mixed[k];
    }
    for (const double lead : {0.0625, -0.0625}) {
        for (const double mm : {0.75, 1.0, 1.5}) {
            expectSameOutcome(mixed, lead, calc::TargetTpiFromMillimetres(mm).value());
        }
    }
    // Faults cannot be ruled out in advance, yet none happens.
    EXPECT_EQ(expectSameOutcome(GearTable{1, 1000, 999, 998}, 1e-303,
                                1 / ((998.0 / 999 * (1.0 / 1000)) * 1e-303)),
              std::nullopt);
    // The same gears with a smaller lead do fault.
    EXPECT_EQ(expectSameOutcome(GearTable{1, 1000, 999, 998}, 1e-306, 1e300),
              calc::ErrorKind::Overflow);
}

TEST(ReferenceComparison, WholeRunsOnRandomGearTables) {
    RandomInputs random(20240611);
    for (int n = 0; n < 120; ++n) {
        const GearTable gears = random.gears(n % 4 == 3);
        expectSameOutcome(gears, random.lead(), random.target());
    }
}

TEST(ReferenceComparison, SearchWithAnyBand) {
    RandomInputs random(7);
    for (int n = 0; n < 80; ++n) {
        const GearTable gears = random.gears(n % 3 == 2);
        const double lead = random.lead();
        const double target = random.target();
        double low = target * 0.99;
        double high = target * 1.01;
        switch (n % 5) {
        case 1:
            low = -high; // reaching below zero
            break;
        case 2:
            std::swap(low, high); // empty
            break;
        case 3:
            low = 0;
            high = 1e300; // accepts nearly everything
            break;
        default:
            break;
        }
        SCOPED_TRACE(n);
        ResultList list;
        ResultList expected;
        calc::ClearResultList(list);
        calc::ClearResultList(expected);
        int count = -1;
        int expectedCount = -1;
        const auto error = reference::ErrorOf(
            [&] { count = calc::SearchTrains(list, gears, lead, target, low, high); });
        const auto expectedError = reference::ErrorOf([&] {
            expectedCount = reference::SearchTrains(expected, gears, lead, target, low, high);
        });
        ASSERT_EQ(error, expectedError);
        if (!error) {
            EXPECT_EQ(count, expectedCount);
            EXPECT_TRUE(calctest::SameSlots(list, expected));
        }
    }
}

// One step of the engine against the model's, on the same list.
template <class Step, class ReferenceStep>
void expectSameStep(const ResultList& input, Step step, ReferenceStep referenceStep) {
    ResultList actual = input;
    ResultList expected = input;
    const auto error = reference::ErrorOf([&] { step(actual); });
    const auto expectedError = reference::ErrorOf([&] { referenceStep(expected); });
    ASSERT_EQ(error, expectedError);
    if (!error) {
        EXPECT_TRUE(calctest::SameSlots(actual, expected));
    }
}

TEST(ReferenceComparison, ReworkingStepsOnRandomLists) {
    using reference::Emptying;
    RandomInputs random(99);
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE(n);
        const bool packed = n % 2 == 0;
        ResultList list = random.list(packed);
        if (!packed) {
            for (int k = 0; k < 20; ++k) {
                ResultSlot& s = list[random.below(101)];
                s = ResultSlot{0,
                               random.pick<double>({0, 20, 40}),
                               random.pick<double>({0, 40}),
                               random.pick<double>({0, 20, 60}),
                               0.5,
                               3};
            }
        }
        expectSameStep(list, calc::ReduceTrains, reference::ReduceTrains);
        expectSameStep(list, calc::RemoveRepeats,
                       [](ResultList& l) { reference::RemoveRepeats(l, Emptying::WholeSlot); });
        expectSameStep(list, calc::SortByDeviation, reference::SortByDeviation);
        expectSameStep(list, calc::SortTies, reference::SortTies);
        ResultList sorted = list;
        reference::SortByDeviation(sorted);
        expectSameStep(sorted, calc::SortTies, reference::SortTies);
        expectSameStep(list, calc::RemoveEquivalents,
                       [](ResultList& l) { reference::RemoveEquivalents(l, Emptying::WholeSlot); });
        expectSameStep(list, calc::FitFilter,
                       [](ResultList& l) { reference::FitFilter(l, Emptying::WholeSlot); });
    }
}

} // namespace

namespace {

// A packed list whose trains are mostly repeats and twins of earlier ones, in
// runs and scattered, with ties of Accuracy, two-gear trains, trains that
// fail the fit tests and now and then a negative A.
ResultList listOfRepeatsAndTwins(RandomInputs& random) {
    ResultList list;
    calc::ClearResultList(list);
    const int filled = random.below(4) == 0 ? 101 : random.below(102);
    const std::vector<double> teeth{20, 30, 40, 60, 127};
    const std::vector<double> accuracy{1, 0.9921875, 1.0078125, 1.002, 0.998};
    for (int k = 0; k < filled; ++k) {
        ResultSlot& s = list[k];
        if (k == 0 || random.below(5) < 2) {
            s.A = random.below(15) == 0 ? -20 : random.pick(teeth);
            s.B = random.pick(teeth);
            s.C = random.pick(teeth);
            s.D = random.pick(teeth);
            if (random.below(8) == 0) {
                s.B = s.C = 0;
            }
        } else {
            const ResultSlot& earlier = list[random.below(4) == 0 ? k - 1 : random.below(k)];
            switch (random.below(4)) {
            case 0:
                s = earlier;
                break;
            case 1:
                s = ResultSlot{earlier.C, earlier.D, earlier.A, earlier.B, 0, 0};
                break;
            case 2:
                s = ResultSlot{earlier.A, earlier.D, earlier.C, earlier.B, 0, 0};
                break;
            default:
                s = ResultSlot{earlier.C, earlier.B, earlier.A, earlier.D, 0, 0};
                break;
            }
            if (s.A == 0) {
                s.A = 40; // keeps the list packed
            }
        }
        s.Accuracy = random.pick(accuracy);
        s.RealTpi = random.below(1000) / 16.0;
    }
    return list;
}

TEST(ReferenceComparison, ReworkingStepsOnThousandsOfListsOfRepeatsAndTwins) {
    using reference::Emptying;
    RandomInputs random(31337);
    for (int n = 0; n < 4000; ++n) {
        SCOPED_TRACE(n);
        const ResultList list = listOfRepeatsAndTwins(random);
        expectSameStep(list, calc::RemoveRepeats,
                       [](ResultList& l) { reference::RemoveRepeats(l, Emptying::WholeSlot); });
        expectSameStep(list, calc::RemoveEquivalents,
                       [](ResultList& l) { reference::RemoveEquivalents(l, Emptying::WholeSlot); });
        expectSameStep(list, calc::FitFilter,
                       [](ResultList& l) { reference::FitFilter(l, Emptying::WholeSlot); });
        // Steps 8 to 13 one after the other, as a run does them.
        expectSameStep(
            list,
            [](ResultList& l) {
                calc::ReduceTrains(l);
                calc::RemoveRepeats(l);
                calc::SortByDeviation(l);
                calc::SortTies(l);
                calc::RemoveEquivalents(l);
                calc::FitFilter(l);
            },
            [](ResultList& l) {
                reference::ReduceTrains(l);
                reference::RemoveRepeats(l, Emptying::WholeSlot);
                reference::SortByDeviation(l);
                reference::SortTies(l);
                reference::RemoveEquivalents(l, Emptying::WholeSlot);
                reference::FitFilter(l, Emptying::WholeSlot);
            });
        if (HasFailure()) {
            break;
        }
    }
}

} // namespace
