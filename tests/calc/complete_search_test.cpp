// SPDX-License-Identifier: GPL-3.0-or-later
// The complete search against the brute-force model of complete_reference.h,
// and against the classic run.

#include "calc/complete_search.h"
#include "calc/gear_calc.h"
#include "calc/run_outcome.h"
#include "calc/search_values.h"
#include "calc/train_evaluation.h"

#include "complete_reference.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

using calc::GearTable;
using calc::ResultSlot;

testing::AssertionResult SameCompleteList(const calc::CompleteOutcome& actual,
                                          const reference::CompleteList& expected) {
    if (actual.error != expected.error) {
        return testing::AssertionFailure()
               << "error " << (actual.error ? calc::ErrorKindName(*actual.error) : "none")
               << " instead of "
               << (expected.error ? calc::ErrorKindName(*expected.error) : "none");
    }
    if (actual.trains.size() != expected.trains.size()) {
        return testing::AssertionFailure()
               << actual.trains.size() << " trains instead of " << expected.trains.size();
    }
    for (std::size_t k = 0; k < actual.trains.size(); ++k) {
        if (!calctest::BitEqual(actual.trains[k], expected.trains[k])) {
            return testing::AssertionFailure()
                   << "train " << k << ": " << testing::PrintToString(actual.trains[k])
                   << " instead of " << testing::PrintToString(expected.trains[k]);
        }
    }
    return testing::AssertionSuccess();
}

class RandomCases {
public:
    explicit RandomCases(unsigned seed) : random_(seed) {}

    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <class T> T pick(const std::vector<T>& values) {
        return values[static_cast<std::size_t>(below(static_cast<int>(values.size())))];
    }

    // Plain tooth counts; with `odd` also negative and fractional ones; with
    // `extreme` also values whose arithmetic overflows or underflows.
    double toothCount(bool odd, bool extreme) {
        switch (below(12)) {
        case 0:
            if (odd) {
                return -pick<double>({20, 30, 40, 45});
            }
            break;
        case 1:
            if (odd) {
                return pick<double>({40.5, 12.25, 1, 17, 200, 1000});
            }
            break;
        case 2:
            if (extreme) {
                return pick<double>({1e200, 1e-200, 1e155, 1e300, 1.5e308, 1e-310});
            }
            break;
        default:
            break;
        }
        return pick<double>({12, 18, 20, 24, 25, 28, 30, 32, 33, 35, 36, 40, 44,  45,  48,
                             50, 52, 55, 56, 60, 63, 65, 70, 72, 75, 80, 90, 100, 120, 127});
    }

    GearTable gears(bool odd = false, bool extreme = false) {
        GearTable g{};
        if (below(4) == 0) {
            for (int k = 0; k < 24; ++k) {
                g[k] = toothCount(odd, extreme); // a full set of single gears
            }
        }
        const int singles = below(25);
        for (int k = 0; k < singles; ++k) {
            g[below(24)] = toothCount(odd, extreme);
        }
        for (int pair = 24; pair < 32; pair += 2) {
            if (below(2) == 0) {
                g[pair] = toothCount(odd, extreme);
                g[pair + 1] = below(5) == 0 ? 0 : toothCount(odd, extreme);
            }
        }
        return g;
    }

    double lead(bool odd = false) {
        if (odd && below(4) == 0) {
            return pick<double>({-0.0625, 0, 1e-300, 1e300});
        }
        switch (below(4)) {
        case 0:
            return calc::LeadPitchFromMillimetres(pick<double>({1.5, 2, 3, 4, 6})).value();
        case 1:
            return calc::LeadPitchFromThreadsPerInch(pick<double>({8, 10, 12, 12.5})).value();
        default:
            return calc::SixteenTpiLeadPitch;
        }
    }

    double target(bool odd = false) {
        if (odd && below(4) == 0) {
            return pick<double>({0, -16, -25.4, 1e-310, 1.78e308});
        }
        if (below(2) == 0) {
            const double mm = pick<double>({0.2, 0.25, 0.35, 0.5, 0.7, 0.75, 0.8, 1, 1.25, 1.5,
                                            1.75, 2, 2.5, 3, 3.5, 4, 5, 6});
            return calc::TargetTpiFromMillimetres(mm).value();
        }
        return pick<double>({4,  4.5, 8,  9,  10, 11, 11.5, 12, 13, 14, 16, 18,
                             19, 20,  24, 26, 28, 32, 40,   48, 56, 64, 80});
    }

private:
    std::mt19937 random_;
};

TEST(CompleteSearch, MatchesTheBruteForceModelOnTheBenchmarkGears) {
    for (const double mm : {0.05, 0.5, 1.0, 1.25, 1.5, 2.0, 3.0}) {
        SCOPED_TRACE(mm);
        const double target = calc::TargetTpiFromMillimetres(mm).value();
        EXPECT_TRUE(SameCompleteList(
            calc::CompleteSearch(calctest::FullGearSet(), calc::SixteenTpiLeadPitch, target),
            reference::CompleteSearch(calctest::FullGearSet(), calc::SixteenTpiLeadPitch, target)));
    }
}

TEST(CompleteSearch, MatchesTheBruteForceModelOnRandomGearTables) {
    // Every third case with negative and fractional tooth counts (still worked
    // out through the ratio band), every third with values and leads that can fault.
    RandomCases random(20261222);
    for (int n = 0; n < 1000; ++n) {
        const bool odd = n % 3 != 0;
        const bool extreme = n % 3 == 2;
        const GearTable gears = random.gears(odd, extreme);
        const double lead = random.lead(extreme);
        const double target = random.target(extreme);
        SCOPED_TRACE("case " + std::to_string(n));
        ASSERT_TRUE(SameCompleteList(calc::CompleteSearch(gears, lead, target),
                                     reference::CompleteSearch(gears, lead, target)));
    }
}

// Gears of all different sizes, whole numbers: the single gears' trains are
// then taken by twin group, from the pairs of gears sorted by product.
GearTable DistinctWholeGears(RandomCases& random) {
    std::vector<double> sizes;
    for (int teeth = 12; teeth <= 150; ++teeth) {
        sizes.push_back(teeth);
    }
    GearTable gears{};
    const int singles = 4 + random.below(21);
    for (int k = 0; k < singles; ++k) {
        const int pick = random.below(static_cast<int>(sizes.size()));
        gears[random.below(24)] = sizes[static_cast<std::size_t>(pick)];
        sizes.erase(sizes.begin() + pick); // a slot filled twice keeps the later size
    }
    for (int pair = 24; pair < 32; pair += 2) {
        if (random.below(2) == 0) {
            gears[pair] = random.toothCount(false, false);
            gears[pair + 1] = random.toothCount(false, false);
        }
    }
    return gears;
}

TEST(CompleteSearch, MatchesTheBruteForceModelOnGearsOfDistinctSizes) {
    RandomCases random(20261225);
    for (int n = 0; n < 400; ++n) {
        const GearTable gears = DistinctWholeGears(random);
        const double lead = random.lead();
        const double target = random.target();
        SCOPED_TRACE("case " + std::to_string(n));
        ASSERT_TRUE(SameCompleteList(calc::CompleteSearch(gears, lead, target),
                                     reference::CompleteSearch(gears, lead, target)));
    }
}

// Whether the train a-b-c-d of `gears` is accepted for `target`, as the search decides it.
bool Accepted(const GearTable& gears, int a, int b, int c, int d, double lead, double target) {
    const calc::SearchValues values = calc::SearchValuesOf(lead, target);
    const double realTpi = calc::RealTpiOfTrain(gears[a], gears[b], gears[c], gears[d], lead);
    return realTpi > values.LowBound && realTpi < values.HighBound;
}

// The smallest positive double in (low, high] for which `holds` is false,
// where it holds at low and not at high and changes once.
template <class Holds> double FirstFailing(double low, double high, Holds holds) {
    std::uint64_t yes = std::bit_cast<std::uint64_t>(low);
    std::uint64_t no = std::bit_cast<std::uint64_t>(high);
    while (no - yes > 1) {
        const std::uint64_t middle = yes + (no - yes) / 2;
        (holds(std::bit_cast<double>(middle)) ? yes : no) = middle;
    }
    return std::bit_cast<double>(no);
}

// A train and its driven twin A-D-C-B have the same ratio up to rounding:
// where a band end falls between their two ratios, one of them is accepted
// and the other is not. The targets here put a band end just past one of the
// pair, so that both kinds of twin group (only the first train accepted, only
// its twin accepted) are met.
TEST(CompleteSearch, MatchesTheBruteForceModelWhereTheBandEndsBetweenTwins) {
    const GearTable gears = calctest::FullGearSet();
    const double lead = calc::SixteenTpiLeadPitch;
    std::vector<double> targets;
    int splits = 0;
    for (int a = 0; a < 24 && splits < 24; a += 3) {
        for (int b = 0; b < 24 && splits < 24; ++b) {
            for (int c = a + 1; c < 24 && splits < 24; c += 2) {
                for (int d = b + 1; d < 24 && splits < 24; ++d) {
                    if (a == b || a == d || c == b || c == d) {
                        continue;
                    }
                    const double one =
                        calc::RealTpiOfTrain(gears[a], gears[b], gears[c], gears[d], lead);
                    const double twin =
                        calc::RealTpiOfTrain(gears[a], gears[d], gears[c], gears[b], lead);
                    if (one == twin) {
                        continue;
                    }
                    for (const bool ofTwin : {false, true}) {
                        const int B = ofTwin ? d : b;
                        const int D = ofTwin ? b : d;
                        const double realTpi = ofTwin ? twin : one;
                        const auto holds = [&](double target) {
                            return Accepted(gears, a, B, c, D, lead, target);
                        };
                        // Past the low end of the band, then past its high end.
                        for (const double target :
                             {FirstFailing(realTpi, realTpi / 0.98, holds),
                              1 / FirstFailing(
                                      1 / realTpi, 1 / (realTpi / 1.02),
                                      [&](double inverse) { return holds(1 / inverse); })}) {
                            if (Accepted(gears, a, b, c, d, lead, target) !=
                                Accepted(gears, a, d, c, b, lead, target)) {
                                targets.push_back(target);
                                ++splits;
                            }
                        }
                    }
                }
            }
        }
    }
    EXPECT_GT(splits, 0); // the band does split twin groups here
    for (const double target : targets) {
        SCOPED_TRACE(target);
        EXPECT_TRUE(SameCompleteList(calc::CompleteSearch(gears, lead, target),
                                     reference::CompleteSearch(gears, lead, target)));
    }
}

bool Fits(const ResultSlot& slot) {
    for (int test = 1; test <= calc::FitTestCount; ++test) {
        if (!calc::PassesFitTest(slot, test)) {
            return false;
        }
    }
    return true;
}

bool SameTeeth(const ResultSlot& x, double A, double B, double C, double D) {
    return x.A == A && x.B == B && x.C == C && x.D == D;
}

// The classic run and the complete search on the same random case; case 0
// is on the full gear set.
struct SearchCase {
    calc::CalculationRun run;
    calc::CompleteOutcome complete;
};

SearchCase BothSearches(RandomCases& random, int n) {
    const GearTable gears = n == 0 ? calctest::FullGearSet() : random.gears();
    const double lead = random.lead();
    const double target = random.target();
    return {calc::CalculateTrains(gears, lead, target), calc::CompleteSearch(gears, lead, target)};
}

// The classic run removes twins after ordering, the complete search before, in
// search order: of two twins the classic list may hold the other one, whose
// Accuracy can differ in the last bits.
TEST(CompleteSearch, HoldsEveryMountableTrainOfTheClassicListOrItsTwin) {
    RandomCases random(7);
    int exactly = 0;
    int asTwin = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const auto [run, complete] = BothSearches(random, n);
        ASSERT_FALSE(complete.error);
        for (const ResultSlot& t : run.ResultList) {
            if (t.A == 0 || !Fits(t)) {
                continue; // the classic filter's three sweeps can leave a failing train
            }
            bool found = false;
            bool twin = false;
            for (const ResultSlot& c : complete.trains) {
                found = found || calctest::BitEqual(c, t);
                twin = twin || SameTeeth(c, t.A, t.B, t.C, t.D) ||
                       SameTeeth(c, t.C, t.D, t.A, t.B) || SameTeeth(c, t.A, t.D, t.C, t.B);
            }
            EXPECT_TRUE(found || twin) << testing::PrintToString(t);
            exactly += found ? 1 : 0;
            asTwin += found ? 0 : 1;
        }
    }
    EXPECT_GT(exactly, 500);
    EXPECT_GT(asTwin, 0); // the cases above do meet the difference
}

// The classic list's first train that passes the fit tests (its filter's
// three sweeps can leave failing trains in front), or nothing.
std::optional<ResultSlot> FirstMountable(const calc::ResultList& list) {
    for (const ResultSlot& t : list) {
        if (t.A != 0 && Fits(t)) {
            return t;
        }
    }
    return std::nullopt;
}

// Where the complete list holds a twin of the classic first train instead of
// the train itself, the twin's Accuracy may differ from it in the last bits.
TEST(CompleteSearch, ItsFirstTrainIsAtLeastAsCloseAsTheClassicFirst) {
    RandomCases random(11);
    int sameTrain = 0;
    for (int n = 0; n < 300; ++n) {
        SCOPED_TRACE("case " + std::to_string(n));
        const auto [run, complete] = BothSearches(random, n);
        ASSERT_FALSE(complete.error);
        const std::optional<ResultSlot> classic = FirstMountable(run.ResultList);
        if (!classic) {
            continue;
        }
        ASSERT_FALSE(complete.trains.empty());
        const double best = std::fabs(1 - complete.trains.front().Accuracy);
        const double classicBest = std::fabs(1 - classic->Accuracy);
        bool held = false;
        for (const ResultSlot& c : complete.trains) {
            held = held || calctest::BitEqual(c, *classic);
        }
        if (held) {
            EXPECT_LE(best, classicBest);
            ++sameTrain;
        } else {
            EXPECT_LE(best, classicBest + 4 * std::numeric_limits<double>::epsilon());
        }
    }
    EXPECT_GT(sameTrain, 100);
}

std::vector<calctest::Teeth> TeethOf(const calc::CompleteOutcome& outcome) {
    std::vector<calctest::Teeth> teeth;
    for (const ResultSlot& t : outcome.trains) {
        teeth.push_back({t.A, t.B, t.C, t.D});
    }
    return teeth;
}

TEST(CompleteSearch, ATwinOfADroppedTrainOnlyStays) {
    // 40-50-60-70 comes first; 60-70-40-50 (its pairs twin) is dropped, and
    // 60-50-40-70, the driven twin of that dropped train only, stays.
    const calc::CompleteOutcome outcome =
        calc::CompleteSearch(GearTable{40, 60, 50, 70}, 0.0625, 16 * 35.0 / 24);
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(TeethOf(outcome), (std::vector<calctest::Teeth>{{40, 50, 60, 70}, {60, 50, 40, 70}}));
}

TEST(CompleteSearch, ASecondGearOfTheSameSizeAddsOnlyRepeats) {
    // Every train with the second 40 repeats one with the first, or a twin of one.
    const calc::CompleteOutcome outcome =
        calc::CompleteSearch(GearTable{40, 60, 50, 70, 40}, 0.0625, 16 * 35.0 / 24);
    ASSERT_FALSE(outcome.error);
    EXPECT_EQ(TeethOf(outcome), (std::vector<calctest::Teeth>{{40, 50, 60, 70}, {60, 50, 40, 70}}));
}

TEST(CompleteSearch, ReportsErrorsAsTheClassicRunDoes) {
    struct Case {
        const char* what;
        GearTable gears;
        double lead, target;
        std::optional<calc::ErrorKind> error;
    };
    const Case cases[] = {
        {"zero lead", calctest::FullGearSet(), 0, 25.4, calc::ErrorKind::DivisionByZero},
        {"zero lead, no train of four gears", GearTable{40, 50}, 0, 25.4, std::nullopt},
        {"band overflows", calctest::FullGearSet(), 0.0625, 1.79e308, calc::ErrorKind::Overflow},
        {"ratio overflows", GearTable{1e300, 1e-300, 40, 50}, 0.0625, 16,
         calc::ErrorKind::Overflow},
        {"tooth sum overflows", GearTable{1.5e308, 1.5e308, 40, 40}, 0.0625, 16,
         calc::ErrorKind::Overflow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const calc::CompleteOutcome outcome = calc::CompleteSearch(c.gears, c.lead, c.target);
        EXPECT_EQ(outcome.error, c.error);
        EXPECT_TRUE(!c.error || outcome.trains.empty());
        EXPECT_TRUE(
            SameCompleteList(outcome, reference::CompleteSearch(c.gears, c.lead, c.target)));
    }
}

TEST(CompleteSearch, AFaultFarBehindTheHundredAndFirstAcceptedTrainStopsItAsTheClassicRun) {
    // Two tiny gears in slots 22 and 23 and a tiny lead: only a train with both
    // as A and C, first met at A in slot 22, overflows; hundreds of trains are
    // accepted before it.
    calc::GearTable gears = calctest::FullGearSet();
    gears[22] = 1e-60;
    gears[23] = 1e-60;
    const double lead = 1e-200;
    const double target = 1 / (0.7874 * 1e-200);
    const calc::CompleteOutcome stopped = calc::CompleteSearch(gears, lead, target);
    EXPECT_EQ(stopped.error, calc::ErrorKind::Overflow);
    EXPECT_TRUE(stopped.trains.empty());
    EXPECT_EQ(calc::RunCalculation(gears, lead, target).error, calc::ErrorKind::Overflow);
    EXPECT_TRUE(SameCompleteList(stopped, reference::CompleteSearch(gears, lead, target)));

    gears[23] = 0;
    const calc::CompleteOutcome finished = calc::CompleteSearch(gears, lead, target);
    EXPECT_FALSE(finished.error);
    EXPECT_GT(finished.trains.size(), 101u);
}

} // namespace
