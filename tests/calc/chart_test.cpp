// SPDX-License-Identifier: GPL-3.0-or-later
// The threading chart, its marks and the gear suggestion.

#include "calc/chart.h"
#include "calc/complete_search.h"
#include "calc/thread_series.h"
#include "calc/train_evaluation.h"
#include "calc/unit_conversion.h"

#include "test_lists.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <vector>

namespace {

using calc::ChartMark;
using calc::PitchUnit;
constexpr PitchUnit MM = PitchUnit::Millimetres;
constexpr PitchUnit TPI = PitchUnit::ThreadsPerInch;
const calc::LeadScrew SixteenTpi{16, TPI};

TEST(ChartMark, ExactOrByDeviationFromOne) {
    struct Case {
        double accuracy;
        bool exact;
        ChartMark mark;
    };
    const Case cases[] = {
        {1.0, true, ChartMark::Exact},
        {1 + 0x1p-52, true, ChartMark::Exact},
        {1.0, false, ChartMark::WithinTenthPercent}, // not exact, however close
        {1 + 0x1p-30, false, ChartMark::WithinTenthPercent},
        {1.0005, false, ChartMark::WithinTenthPercent},
        {0.9995, false, ChartMark::WithinTenthPercent},
        {1.0011, false, ChartMark::WithinOnePercent},
        {0.995, false, ChartMark::WithinOnePercent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.accuracy);
        EXPECT_EQ(calc::MarkOf(calctest::Train(40, 50, 60, 70, c.accuracy), c.exact), c.mark);
    }
}

TEST(Chart, EachRowHoldsTheFirstTrainOfTheCompleteList) {
    const std::vector<calc::ThreadPitch> pitches = {
        {"M6", 1.0, PitchUnit::Millimetres},
        {"1/4-20 UNC", 20, PitchUnit::ThreadsPerInch},
        {"tiny", 0.05, PitchUnit::Millimetres},
        {"zero", 0, PitchUnit::Millimetres},
    };
    const calc::GearTable gears = calctest::FullGearSet();
    const std::vector<calc::ChartRow> rows = calc::MakeChart(gears, SixteenTpi, pitches);
    ASSERT_EQ(rows.size(), pitches.size());
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(pitches[k].designation);
        EXPECT_EQ(rows[k].thread.designation, pitches[k].designation);
        EXPECT_FALSE(rows[k].error);
        const calc::CompleteOutcome complete = calc::CompleteSearch(
            gears, calc::SixteenTpiLeadPitch, calc::TargetTpiOf(pitches[k]).value());
        if (complete.trains.empty()) {
            EXPECT_FALSE(rows[k].best);
            EXPECT_EQ(rows[k].alternatives, 0);
            EXPECT_EQ(rows[k].mark, ChartMark::NoneWithinOnePercent);
            continue;
        }
        ASSERT_TRUE(rows[k].best);
        EXPECT_TRUE(calctest::BitEqual(*rows[k].best, complete.trains.front()));
        EXPECT_EQ(rows[k].alternatives, static_cast<int>(complete.trains.size()) - 1);
        EXPECT_EQ(rows[k].mark, calc::MarkOf(complete.trains.front(),
                                             calc::IsExactTrain(complete.trains.front(), SixteenTpi,
                                                                pitches[k], 1)));
    }
    EXPECT_EQ(rows[0].mark, ChartMark::Exact); // 127 teeth give 1 mm exactly
    EXPECT_FALSE(rows[2].best);
    EXPECT_EQ(rows[3].error, calc::ErrorKind::DivisionByZero);
    EXPECT_FALSE(rows[3].best);
}

TEST(Chart, RowsAgreeWithTheCompleteSearchOnRandomGearTables) {
    std::mt19937 random(5);
    const double teeth[] = {0,  0,  20, 24, 25, 30, 35,  40,  45,   50,
                            55, 60, 63, 65, 70, 80, 127, -40, 1e300};
    std::vector<calc::ThreadPitch> pitches = calc::SeriesPitches(calc::ThreadSeries::IsoCoarse);
    for (const calc::ThreadSeries series : {calc::ThreadSeries::Unc, calc::ThreadSeries::Ba}) {
        const auto& rows = calc::SeriesPitches(series);
        pitches.insert(pitches.end(), rows.begin(), rows.end());
    }
    for (int n = 0; n < 40; ++n) {
        SCOPED_TRACE(n);
        calc::GearTable gears{};
        // The last tooth count, which can fault, only in a few tables.
        const std::size_t choices = std::size(teeth) - (n % 8 == 0 ? 0 : 1);
        for (double& tooth : gears) {
            tooth = teeth[random() % choices];
        }
        const calc::LeadScrew screw = n % 2 == 0 ? SixteenTpi : calc::LeadScrew{10, TPI};
        const double lead = calc::LeadPitchInchOf(screw).value();
        const std::vector<calc::ChartRow> rows = calc::MakeChart(gears, screw, pitches);
        ASSERT_EQ(rows.size(), pitches.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            const calc::CompleteOutcome complete =
                calc::CompleteSearch(gears, lead, calc::TargetTpiOf(pitches[k]).value());
            ASSERT_EQ(rows[k].error, complete.error) << pitches[k].designation;
            ASSERT_EQ(rows[k].best.has_value(), !complete.trains.empty());
            if (rows[k].best) {
                EXPECT_TRUE(calctest::BitEqual(*rows[k].best, complete.trains.front()));
                EXPECT_EQ(rows[k].alternatives, static_cast<int>(complete.trains.size()) - 1);
            }
        }
    }
}

TEST(Chart, ARowStoppedByAFaultHasNoTrain) {
    const std::vector<calc::ThreadPitch> pitches = {{"M6", 1.0, PitchUnit::Millimetres}};
    const std::vector<calc::ChartRow> rows =
        calc::MakeChart(calctest::FullGearSet(), {0, MM}, pitches);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].error, calc::ErrorKind::DivisionByZero);
    EXPECT_FALSE(rows[0].best);
    EXPECT_EQ(rows[0].mark, ChartMark::NoneWithinOnePercent);
}

TEST(GearSuggestion, TheGearThatMakesMostRowsExact) {
    // Without 127 no metric pitch is exact on a 16 tpi screw; with it, several are.
    calc::GearTable gears = calctest::FullGearSet();
    gears[23] = 0;
    const auto& pitches = calc::SeriesPitches(calc::ThreadSeries::IsoCoarse);
    std::vector<std::pair<int, int>> calls;
    const auto suggestion = calc::SuggestGear(gears, SixteenTpi, pitches, [&](int done, int total) {
        calls.emplace_back(done, total);
        return true;
    });
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->exactRowsBefore, 0);
    EXPECT_EQ(suggestion->teeth, 127);
    ASSERT_EQ(calls.size(), 139u);
    EXPECT_EQ(calls.front(), (std::pair<int, int>{1, 139}));
    EXPECT_EQ(calls.back(), (std::pair<int, int>{139, 139}));

    gears[23] = 127;
    int exact = 0;
    for (const calc::ChartRow& row : calc::MakeChart(gears, SixteenTpi, pitches)) {
        exact += row.mark == ChartMark::Exact ? 1 : 0;
    }
    EXPECT_EQ(suggestion->exactRows, exact);
    EXPECT_GT(exact, 0);
}

int ExactRows(const calc::GearTable& gears, const calc::LeadScrew& lead,
              const std::vector<calc::ThreadPitch>& pitches) {
    int exact = 0;
    for (const calc::ChartRow& row : calc::MakeChart(gears, lead, pitches)) {
        exact += row.mark == ChartMark::Exact ? 1 : 0;
    }
    return exact;
}

// The suggestion against the charts themselves, every tooth count tried.
TEST(GearSuggestion, AgreesWithTheChartsOfEveryToothCount) {
    std::mt19937 random(17);
    std::vector<calc::ThreadPitch> all;
    for (const calc::ThreadSeries series : calc::AllThreadSeries) {
        const auto& rows = calc::SeriesPitches(series);
        all.insert(all.end(), rows.begin(), rows.end());
    }
    const double teeth[] = {20, 24, 25, 28, 30, 32, 35, 36, 40, 44, 45, 48,
                            50, 52, 55, 56, 60, 63, 65, 70, 72, 75, 80, 127};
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
        const auto suggestion = calc::SuggestGear(gears, lead, pitches);
        ASSERT_TRUE(suggestion);
        EXPECT_EQ(suggestion->exactRowsBefore, ExactRows(gears, lead, pitches));
        int best = -1;
        int bestTeeth = 0;
        for (int t = calc::SmallestSuggestedTeeth; t <= calc::LargestSuggestedTeeth; ++t) {
            calc::GearTable trial = gears;
            trial[singles] = t;
            const int exact = ExactRows(trial, lead, pitches);
            if (exact > best) {
                best = exact;
                bestTeeth = t;
            }
        }
        EXPECT_EQ(suggestion->teeth, bestTeeth);
        EXPECT_EQ(suggestion->exactRows, best);
    }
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
        const auto suggestion = calc::SuggestGear(gears, SixteenTpi, pitches);
        ASSERT_TRUE(suggestion);
        EXPECT_EQ(suggestion->exactRowsBefore, ExactRows(gears, SixteenTpi, pitches));
        int best = -1;
        int bestTeeth = 0;
        for (int t = calc::SmallestSuggestedTeeth; t <= calc::LargestSuggestedTeeth; ++t) {
            calc::GearTable trial = gears;
            trial[5] = t;
            const int exact = ExactRows(trial, SixteenTpi, pitches);
            if (exact > best) {
                best = exact;
                bestTeeth = t;
            }
        }
        EXPECT_EQ(suggestion->teeth, bestTeeth);
        EXPECT_EQ(suggestion->exactRows, best);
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
    const auto suggestion = calc::SuggestGear(gears, SixteenTpi, pitches);
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->exactRowsBefore, 1);
}

TEST(GearSuggestion, TiesGoToTheSmallerToothCount) {
    // A chart with no row at all: every tooth count makes 0 rows exact.
    const auto suggestion = calc::SuggestGear(calc::GearTable{40, 50}, SixteenTpi, {});
    ASSERT_TRUE(suggestion);
    EXPECT_EQ(suggestion->teeth, 12);
    EXPECT_EQ(suggestion->exactRows, 0);
    EXPECT_EQ(suggestion->exactRowsBefore, 0);
}

TEST(GearSuggestion, NoneWithoutAnEmptySingleSlotOrWhenCancelled) {
    EXPECT_FALSE(calc::SuggestGear(calctest::FullGearSet(), SixteenTpi,
                                   calc::SeriesPitches(calc::ThreadSeries::Unc)));
    int calls = 0;
    EXPECT_FALSE(calc::SuggestGear(calctest::InitialGears(), SixteenTpi,
                                   calc::SeriesPitches(calc::ThreadSeries::Unc),
                                   [&](int, int) { return ++calls < 3; }));
    EXPECT_EQ(calls, 3);
}

} // namespace
