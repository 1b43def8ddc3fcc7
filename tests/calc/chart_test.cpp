// SPDX-License-Identifier: GPL-3.0-or-later
// The threading chart and its marks.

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

} // namespace
