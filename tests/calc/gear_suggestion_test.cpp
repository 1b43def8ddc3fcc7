// SPDX-License-Identifier: GPL-3.0-or-later
// Which gears to add: the best tooth counts of a range, each with the rows it
// makes exact, against a brute-force model that works out the chart of every
// tooth count of the range.

#include "calc/chart.h"
#include "calc/exact_pitch.h"
#include "calc/gear_suggestion.h"
#include "calc/thread_series.h"
#include "calc/unit_conversion.h"

#include "complete_reference.h"
#include "test_lists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace calc {
// Shown in a failed comparison.
inline void PrintTo(const SuggestedGear& gear, std::ostream* os) {
    *os << gear.teeth << " teeth: rows";
    for (const int row : gear.exactRows) {
        *os << " " << row;
    }
}

} // namespace calc

namespace {

using calc::ChartMark;
using calc::PitchUnit;
using calc::SuggestedGear;
using calc::ToothRange;
constexpr PitchUnit MM = PitchUnit::Millimetres;
constexpr PitchUnit TPI = PitchUnit::ThreadsPerInch;
const calc::LeadScrew SixteenTpi{16, TPI};

// The rows the chart marks Exact.
std::vector<int> ExactRowsOfChart(const calc::GearTable& gears, const calc::LeadScrew& lead,
                                  const std::vector<calc::ThreadPitch>& pitches, int starts = 1,
                                  const calc::BanjoGeometry& geometry = calc::DefaultGeometry) {
    std::vector<int> exact;
    const std::vector<calc::ChartRow> rows =
        calc::MakeChart(gears, lead, pitches, calc::Threading{std::nullopt, starts}, geometry);
    for (std::size_t row = 0; row < rows.size(); ++row) {
        if (rows[row].mark == ChartMark::Exact) {
            exact.push_back(static_cast<int>(row));
        }
    }
    return exact;
}

int FirstEmptySingleSlot(const calc::GearTable& gears) {
    for (int slot = 0; slot < calc::SingleGearCount; ++slot) {
        if (gears[slot] == 0) {
            return slot;
        }
    }
    return -1;
}

// The model: the chart of every tooth count of the range in the first empty
// single slot; those that make more rows Exact than none, most rows first,
// then the smaller tooth count; the first five.
template <typename ExactRows>
std::vector<SuggestedGear> ModelBest(const calc::GearTable& gears, const ToothRange& range,
                                     std::size_t exactBefore, const ExactRows& exactRowsOf) {
    std::vector<SuggestedGear> better;
    for (int teeth = range.from; teeth <= range.to; ++teeth) {
        calc::GearTable trial = gears;
        trial[FirstEmptySingleSlot(gears)] = teeth;
        SuggestedGear gear{teeth, exactRowsOf(trial)};
        if (gear.exactRows.size() > exactBefore) {
            better.push_back(gear);
        }
    }
    std::sort(better.begin(), better.end(), [](const SuggestedGear& a, const SuggestedGear& b) {
        if (a.exactRows.size() != b.exactRows.size()) {
            return a.exactRows.size() > b.exactRows.size();
        }
        return a.teeth < b.teeth;
    });
    if (better.size() > 5) {
        better.resize(5);
    }
    return better;
}

// The rows whose complete list, worked out by the brute-force model of the
// complete search, holds a train that cuts the pitch exactly.
std::vector<int> ExactRowsOfReference(const calc::GearTable& gears, const calc::LeadScrew& lead,
                                      const std::vector<calc::ThreadPitch>& pitches) {
    std::vector<int> exact;
    const double LeadPitchInch = calc::LeadPitchInchOf(lead).value();
    for (std::size_t row = 0; row < pitches.size(); ++row) {
        const reference::CompleteList list = reference::CompleteSearch(
            gears, LeadPitchInch, calc::TargetTpiOf(pitches[row]).value());
        if (std::any_of(list.trains.begin(), list.trains.end(), [&](const calc::ResultSlot& train) {
                return calc::IsExactTrain(train, lead, pitches[row], 1);
            })) {
            exact.push_back(static_cast<int>(row));
        }
    }
    return exact;
}

std::vector<calc::ThreadPitch> EveryStandardPitch() {
    std::vector<calc::ThreadPitch> all;
    for (const calc::ThreadSeries series : calc::AllThreadSeries) {
        const auto& rows = calc::SeriesPitches(series);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    return all;
}

TEST(GearSuggestion, RangesFromTenToTwoHundredTeethInOrder) {
    struct Case {
        ToothRange range;
        bool accepted;
    };
    const Case cases[] = {
        {{20, 120}, true},  {{10, 200}, true},  {{127, 127}, true}, {{121, 120}, false},
        {{9, 120}, false},  {{20, 201}, false}, {{0, 0}, false},    {{-5, 20}, false},
        {{200, 10}, false}, {{200, 200}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.range.from << " to " << c.range.to);
        EXPECT_EQ(calc::IsSuggestedRange(c.range), c.accepted);
    }
    EXPECT_TRUE(calc::IsSuggestedRange(calc::DefaultSuggestedRange));
    EXPECT_EQ(calc::DefaultSuggestedRange, (ToothRange{20, 120}));
}

TEST(GearSuggestion, RowsMadeExactAreThoseNotExactBefore) {
    struct Case {
        std::vector<int> before, after, made;
    };
    const Case cases[] = {
        {{}, {0, 3, 4}, {0, 3, 4}},
        {{1, 3}, {0, 1, 2, 3, 7}, {0, 2, 7}},
        {{1, 3}, {1, 3}, {}},
        {{1, 3}, {3, 5}, {5}}, // a row lost to a fault is not made exact
        {{}, {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calc::RowsMadeExact(c.before, c.after), c.made);
    }
}

TEST(GearSuggestion, The127GearComesFirstForMetricPitchesOnAnInchScrew) {
    // Without 127 no metric pitch is exact on a 16 tpi screw; with it, several are.
    calc::GearTable gears = calctest::FullGearSet();
    gears[23] = 0;
    const auto& pitches = calc::SeriesPitches(calc::ThreadSeries::IsoCoarse);
    std::vector<std::pair<int, int>> calls;
    const auto suggestion =
        calc::SuggestGears(gears, SixteenTpi, pitches, {20, 130}, [&](int done, int total) {
            calls.emplace_back(done, total);
            return true;
        });
    ASSERT_TRUE(suggestion);
    EXPECT_TRUE(suggestion->exactRowsBefore.empty());
    ASSERT_FALSE(suggestion->best.empty());
    EXPECT_EQ(suggestion->best[0].teeth, 127);
    // One progress call per tooth count of 20 to 130.
    ASSERT_EQ(calls.size(), 111u);
    EXPECT_EQ(calls.front(), (std::pair<int, int>{1, 111}));
    EXPECT_EQ(calls.back(), (std::pair<int, int>{111, 111}));

    gears[23] = 127;
    const std::vector<int> exact = ExactRowsOfChart(gears, SixteenTpi, pitches);
    EXPECT_EQ(suggestion->best[0].exactRows, exact);
    EXPECT_FALSE(exact.empty());
    // The designations of the rows it makes exact are the chart's metric coarse threads.
    EXPECT_EQ(calc::RowsMadeExact(suggestion->exactRowsBefore, suggestion->best[0].exactRows),
              exact);
}

// The suggestion against the charts themselves, every tooth count of the
// range tried, with ranges, starts and banjos of their own.
TEST(GearSuggestion, AgreesWithTheChartsOfEveryToothCount) {
    std::mt19937 random(17);
    const std::vector<calc::ThreadPitch> all = EveryStandardPitch();
    const double teeth[] = {20, 24, 25, 28, 30, 32, 35, 36, 40, 44, 45, 48,
                            50, 52, 55, 56, 60, 63, 65, 70, 72, 75, 80, 127};
    calc::BanjoGeometry narrowBanjo;
    narrowBanjo.axisDistance = 60;
    narrowBanjo.largestDiameter = 102;
    narrowBanjo.checksPlacement = true;
    for (int n = 0; n < 8; ++n) {
        SCOPED_TRACE(n);
        calc::GearTable gears{};
        const int singles = 4 + static_cast<int>(random() % 18);
        for (int k = 0; k < singles; ++k) {
            gears[k] = teeth[random() % std::size(teeth)];
        }
        gears[24] = 20;
        gears[25] = n % 2 == 0 ? 40 : 0;
        std::vector<calc::ThreadPitch> pitches;
        for (int k = 0; k < 12; ++k) {
            pitches.push_back(all[random() % all.size()]);
        }
        const calc::LeadScrew lead = n % 3 == 0 ? calc::LeadScrew{3, MM} : SixteenTpi;
        const int starts = n % 4 == 1 ? 2 : 1;
        const calc::BanjoGeometry geometry = n % 4 == 2 ? narrowBanjo : calc::DefaultGeometry;
        ToothRange range = n == 0 ? ToothRange{10, 200} : calc::DefaultSuggestedRange;
        if (n >= 5) {
            range.from = 10 + static_cast<int>(random() % 100);
            range.to = range.from + static_cast<int>(random() % 90);
        }
        SCOPED_TRACE(testing::Message()
                     << range.from << " to " << range.to << ", starts " << starts);
        const auto suggestion =
            calc::SuggestGears(gears, lead, pitches, range, {}, starts, geometry);
        ASSERT_TRUE(suggestion);
        const std::vector<int> before = ExactRowsOfChart(gears, lead, pitches, starts, geometry);
        EXPECT_EQ(suggestion->exactRowsBefore, before);
        EXPECT_EQ(suggestion->best,
                  ModelBest(gears, range, before.size(), [&](const calc::GearTable& trial) {
                      return ExactRowsOfChart(trial, lead, pitches, starts, geometry);
                  }));
    }
}

// The same against the brute-force model of the complete search, where a row
// counts when its list holds a train that cuts the pitch exactly.
TEST(GearSuggestion, AgreesWithTheReferenceSearch) {
    calc::GearTable gears{24, 30, 40, 50, 60, 75};
    gears[24] = 20;
    gears[25] = 40;
    const std::vector<calc::ThreadPitch> pitches = {
        {"M6", 1, MM},           {"M8", 1.25, MM},        {"M10", 1.5, MM},
        {"1/4-20 UNC", 20, TPI}, {"3/8-24 UNF", 24, TPI}, {"M12", 1.75, MM},
    };
    const ToothRange range{40, 70};
    const auto suggestion = calc::SuggestGears(gears, SixteenTpi, pitches, range);
    ASSERT_TRUE(suggestion);
    const std::vector<int> before = ExactRowsOfReference(gears, SixteenTpi, pitches);
    EXPECT_EQ(suggestion->exactRowsBefore, before);
    const std::vector<SuggestedGear> model =
        ModelBest(gears, range, before.size(), [&](const calc::GearTable& trial) {
            return ExactRowsOfReference(trial, SixteenTpi, pitches);
        });
    EXPECT_FALSE(model.empty()) << "a case where a gear helps";
    EXPECT_EQ(suggestion->best, model);
}

// Gears whose trains may fault: every row is searched again for each tooth count.
TEST(GearSuggestion, AgreesWithTheChartsWhenTrainsMayFault) {
    const std::vector<calc::ThreadPitch> pitches = {
        {"1mm", 1, MM},
        {"20tpi", 20, TPI},
        {"1.25mm", 1.25, MM},
    };
    for (const calc::GearTable& gears :
         {calc::GearTable{40, 50, 1e300, 60, 127}, calc::GearTable{40, 0x1p254, 60, 127, 30}}) {
        const auto suggestion =
            calc::SuggestGears(gears, SixteenTpi, pitches, calc::DefaultSuggestedRange);
        ASSERT_TRUE(suggestion);
        const std::vector<int> before = ExactRowsOfChart(gears, SixteenTpi, pitches);
        EXPECT_EQ(suggestion->exactRowsBefore, before);
        EXPECT_EQ(suggestion->best, ModelBest(gears, calc::DefaultSuggestedRange, before.size(),
                                              [&](const calc::GearTable& trial) {
                                                  return ExactRowsOfChart(trial, SixteenTpi,
                                                                          pitches);
                                              }));
    }
}

TEST(GearSuggestion, OnlyTrainsThatCutThePitchExactlyCount) {
    // 40-50-60-70 on 16 tpi cuts 70/3 tpi, which no decimal gives exactly;
    // 127 teeth cut 1 mm exactly, and 1.0000000001 mm only within 1e-9.
    const std::vector<calc::ThreadPitch> pitches = {
        {"70/3", 70.0 / 3, TPI},
        {"near 70/3", 70.0 / 3 * (1 + 5e-10), TPI},
        {"M6", 1, MM},
        {"near 1 mm", 1.0000000001, MM},
    };
    calc::GearTable gears = calctest::FullGearSet();
    gears[0] = 0; // an empty slot for the suggestion
    const std::vector<calc::ChartRow> rows = calc::MakeChart(gears, SixteenTpi, pitches);
    ASSERT_EQ(rows.size(), 4u);
    const ChartMark expected[] = {ChartMark::WithinTenthPercent, ChartMark::WithinTenthPercent,
                                  ChartMark::Exact, ChartMark::WithinTenthPercent};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        SCOPED_TRACE(pitches[k].designation);
        ASSERT_TRUE(rows[k].best);
        EXPECT_LE(std::fabs(1 - rows[k].best->Accuracy), 1e-9);
        EXPECT_EQ(rows[k].mark, expected[k]);
    }
    const auto suggestion =
        calc::SuggestGears(gears, SixteenTpi, pitches, calc::DefaultSuggestedRange);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->exactRowsBefore, std::vector<int>{2});
    for (const SuggestedGear& gear : suggestion->best) {
        SCOPED_TRACE(gear.teeth);
        EXPECT_EQ(std::count(gear.exactRows.begin(), gear.exactRows.end(), 3), 0)
            << "1.0000000001 mm is never exact";
    }
}

TEST(GearSuggestion, MostExactRowsFirstThenTheSmallerToothCount) {
    // A 1 mm screw and three gears of 40: an added gear of t teeth makes t/40
    // and 40/t mm. 20 and 80 make 2 mm and 0.5 mm exact (a 40-20-40-40 train
    // is the two-gear train 40-20 once its equal gears are taken out); 30,
    // 40, 60, 100 and 120 one row each, of which the smaller three follow.
    const calc::GearTable gears{40, 40, 40};
    const std::vector<calc::ThreadPitch> pitches = {
        {"1", 1, MM},     {"0.75", 0.75, MM}, {"1.5", 1.5, MM}, {"2", 2, MM},
        {"0.5", 0.5, MM}, {"2.5", 2.5, MM},   {"3", 3, MM},
    };
    const calc::LeadScrew lead{1, MM};
    const auto suggestion = calc::SuggestGears(gears, lead, pitches, calc::DefaultSuggestedRange);
    ASSERT_TRUE(suggestion);
    EXPECT_TRUE(suggestion->exactRowsBefore.empty());
    const std::vector<SuggestedGear> expected = {
        {20, {3, 4}}, {80, {3, 4}}, {30, {1}}, {40, {0}}, {60, {2}},
    };
    EXPECT_EQ(suggestion->best, expected);
    // The range leaves out the smaller ones: 120 comes in.
    const auto upper = calc::SuggestGears(gears, lead, pitches, {70, 120});
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->best, (std::vector<SuggestedGear>{{80, {3, 4}}, {100, {5}}, {120, {6}}}));
}

TEST(GearSuggestion, NoneBetterGivesAnEmptyList) {
    // A chart with no row: no tooth count makes a row exact. A reversed
    // range tries none.
    int calls = 0;
    const auto counting = [&](int, int) { return ++calls > 0; };
    const auto noRows = calc::SuggestGears(calc::GearTable{40, 50}, SixteenTpi, {},
                                           calc::DefaultSuggestedRange, counting);
    ASSERT_TRUE(noRows);
    EXPECT_TRUE(noRows->best.empty());
    EXPECT_TRUE(noRows->exactRowsBefore.empty());
    EXPECT_EQ(calls, 101);
    calls = 0;
    const auto reversed =
        calc::SuggestGears(calc::GearTable{40, 50}, SixteenTpi,
                           calc::SeriesPitches(calc::ThreadSeries::Unc), {121, 120}, counting);
    ASSERT_TRUE(reversed);
    EXPECT_TRUE(reversed->best.empty());
    EXPECT_EQ(calls, 0);
}

TEST(GearSuggestion, NoneWithoutAnEmptySingleSlotOrWhenCancelled) {
    EXPECT_FALSE(calc::SuggestGears(calctest::FullGearSet(), SixteenTpi,
                                    calc::SeriesPitches(calc::ThreadSeries::Unc),
                                    calc::DefaultSuggestedRange));
    int calls = 0;
    EXPECT_FALSE(calc::SuggestGears(
        calctest::InitialGears(), SixteenTpi, calc::SeriesPitches(calc::ThreadSeries::Unc),
        calc::DefaultSuggestedRange, [&](int, int) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
}

} // namespace
