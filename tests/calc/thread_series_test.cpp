// SPDX-License-Identifier: GPL-3.0-or-later
// The thread series tables: known rows of each standard, and the keys.

#include "calc/run_error.h"
#include "calc/thread_series.h"
#include "calc/unit_conversion.h"

#include <gtest/gtest.h>

#include <numbers>

#include <set>
#include <string>

namespace {

using calc::PitchUnit;
using calc::ThreadSeries;

const calc::ThreadPitch* Find(ThreadSeries series, const std::string& designation) {
    for (const calc::ThreadPitch& row : calc::SeriesPitches(series)) {
        if (row.designation == designation) {
            return &row;
        }
    }
    return nullptr;
}

TEST(ThreadSeries, KnownRowsOfEachStandard) {
    struct Case {
        ThreadSeries series;
        const char* designation;
        double pitch;
        PitchUnit unit;
    };
    const Case cases[] = {
        {ThreadSeries::IsoCoarse, "M1", 0.25, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M3", 0.5, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M6", 1.0, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M8", 1.25, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M12", 1.75, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M24", 3.0, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M64", 6.0, PitchUnit::Millimetres},
        {ThreadSeries::IsoFine, "M8x1", 1.0, PitchUnit::Millimetres},
        {ThreadSeries::IsoFine, "M10x1.25", 1.25, PitchUnit::Millimetres},
        {ThreadSeries::IsoFine, "M12x1.5", 1.5, PitchUnit::Millimetres},
        {ThreadSeries::IsoFine, "M20x1.5", 1.5, PitchUnit::Millimetres},
        {ThreadSeries::IsoFine, "M2x0.25", 0.25, PitchUnit::Millimetres},
        {ThreadSeries::IsoFine, "M64x4", 4.0, PitchUnit::Millimetres},
        {ThreadSeries::Unc, "1/4-20 UNC", 20, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unc, "#10-24 UNC", 24, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unc, "1/2-13 UNC", 13, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unc, "1-8 UNC", 8, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unc, "2-4 1/2 UNC", 4.5, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unf, "#0-80 UNF", 80, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unf, "1/4-28 UNF", 28, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unf, "1/2-20 UNF", 20, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Unf, "1-12 UNF", 12, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsw, "1/4 BSW", 20, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsw, "1/2 BSW", 12, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsw, "1 BSW", 8, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsf, "1/4 BSF", 26, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsf, "1/2 BSF", 16, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsf, "1 BSF", 10, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Ba, "0 BA", 1.0, PitchUnit::Millimetres},
        {ThreadSeries::Ba, "2 BA", 0.81, PitchUnit::Millimetres},
        {ThreadSeries::Ba, "4 BA", 0.66, PitchUnit::Millimetres},
        {ThreadSeries::Ba, "6 BA", 0.53, PitchUnit::Millimetres},
        {ThreadSeries::Ba, "16 BA", 0.19, PitchUnit::Millimetres},
        {ThreadSeries::Bsp, "G1/8", 28, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsp, "G1/4", 19, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsp, "G1/2", 14, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Bsp, "G1", 11, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "1/8-27 NPT", 27, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "1/2-14 NPT", 14, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "1-11 1/2 NPT", 11.5, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "2 1/2-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "12-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "14 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Npt, "24 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {ThreadSeries::IsoCoarse, "M9", 1.25, PitchUnit::Millimetres},
        {ThreadSeries::IsoCoarse, "M11", 1.5, PitchUnit::Millimetres},
        {ThreadSeries::Module, "module 0.5", std::numbers::pi * 0.5, PitchUnit::Millimetres},
        {ThreadSeries::Module, "module 1", std::numbers::pi, PitchUnit::Millimetres},
        {ThreadSeries::Module, "module 3", std::numbers::pi * 3, PitchUnit::Millimetres},
        {ThreadSeries::DiametralPitch, "DP 8", 8 / std::numbers::pi, PitchUnit::ThreadsPerInch},
        {ThreadSeries::DiametralPitch, "DP 20", 20 / std::numbers::pi, PitchUnit::ThreadsPerInch},
        {ThreadSeries::DiametralPitch, "DP 48", 48 / std::numbers::pi, PitchUnit::ThreadsPerInch},
        {ThreadSeries::Feeds, "feed 0.02", 0.02, PitchUnit::Millimetres},
        {ThreadSeries::Feeds, "feed 0.1", 0.1, PitchUnit::Millimetres},
        {ThreadSeries::Feeds, "feed 0.3", 0.3, PitchUnit::Millimetres},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.designation);
        const calc::ThreadPitch* row = Find(c.series, c.designation);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->pitch, c.pitch);
        EXPECT_EQ(row->unit, c.unit);
    }
}

TEST(ThreadSeries, EverySeriesHasDistinctDesignationsInOneUnit) {
    for (const ThreadSeries series : calc::AllThreadSeries) {
        SCOPED_TRACE(std::string(calc::SeriesKey(series)));
        const auto& rows = calc::SeriesPitches(series);
        ASSERT_GE(rows.size(), 8u);
        std::set<std::string> designations;
        for (const calc::ThreadPitch& row : rows) {
            EXPECT_TRUE(designations.insert(row.designation).second) << row.designation;
            EXPECT_GT(row.pitch, 0);
            EXPECT_EQ(row.unit, rows.front().unit);
        }
    }
}

TEST(ThreadSeries, SizesTheStandardsDoNotList) {
    EXPECT_EQ(Find(ThreadSeries::Bsf, "13/16 BSF"), nullptr) << "no size of BS 84";
    EXPECT_EQ(Find(ThreadSeries::Npt, "14-8 NPT"), nullptr) << "written 14 OD";
    EXPECT_NE(Find(ThreadSeries::Bsf, "3/4 BSF"), nullptr);
    EXPECT_NE(Find(ThreadSeries::Bsf, "7/8 BSF"), nullptr);
}

TEST(ThreadSeries, KeysReadBack) {
    const char* keys[] = {"iso-coarse", "iso-fine", "unc", "unf",    "bsw", "bsf",
                          "ba",         "bsp",      "npt", "module", "dp",  "feeds"};
    for (std::size_t k = 0; k < calc::AllThreadSeries.size(); ++k) {
        EXPECT_EQ(calc::SeriesKey(calc::AllThreadSeries[k]), keys[k]);
        EXPECT_EQ(calc::SeriesFromKey(keys[k]), calc::AllThreadSeries[k]);
    }
    EXPECT_EQ(calc::SeriesFromKey("ISO-coarse"), std::nullopt);
    EXPECT_EQ(calc::SeriesFromKey(""), std::nullopt);
}

TEST(ThreadSeries, TargetTpiOfAPitch) {
    EXPECT_EQ(calc::TargetTpiOf({"M10", 1.5, PitchUnit::Millimetres}).value(), 16.93333333333333);
    EXPECT_EQ(calc::TargetTpiOf({"M6", 1, PitchUnit::Millimetres}).value(), 25.4);
    EXPECT_EQ(calc::TargetTpiOf({"1-11 1/2 NPT", 11.5, PitchUnit::ThreadsPerInch}).value(), 11.5);
    EXPECT_EQ(calc::TargetTpiOf({"none", 0, PitchUnit::Millimetres}).error(),
              calc::ErrorKind::DivisionByZero);
}

} // namespace
