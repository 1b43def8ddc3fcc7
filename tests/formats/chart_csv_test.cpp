// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's CSV: one line per row under the header, one rule for a row
// without a train.

#include "formats/chart_csv.h"
#include "formats/workshop_fields.h"

#include <gtest/gtest.h>

namespace {

constexpr char Header[] = "designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives,"
                          "real_pitch_mm,deviation_percent,mark,fit_length_mm,dial,index_teeth\n";

calc::ChartRow rowWith(calc::ThreadPitch thread, std::optional<calc::ResultSlot> best,
                       int alternatives, calc::WorkshopAnswers answers = {}) {
    calc::ChartRow row;
    row.thread = std::move(thread);
    row.best = best;
    row.alternatives = alternatives;
    row.mark = best ? calc::MarkOf(*best, answers.exact) : calc::ChartMark::NoneWithinOnePercent;
    row.answers = answers;
    return row;
}

struct CsvCase {
    const char* what;
    calc::ChartRow row;
    const char* line;
};

std::vector<CsvCase> csvCases() {
    using calc::PitchUnit;
    calc::ChartRow stopped = rowWith({"0mm", 0, PitchUnit::Millimetres}, std::nullopt, 0);
    stopped.error = calc::ErrorKind::DivisionByZero;
    return {
        {"a compound train, numbers as short as they read back",
         rowWith({"M10", 1.5, PitchUnit::Millimetres},
                 calc::ResultSlot{75, 50, 80, 127, 1.0000000000000002, 16.933333333333334}, 662,
                 {true, 1.5, std::nullopt, calc::DialAdvice{true, 0}, std::nullopt}),
         "M10,1.5,mm,75,50,80,127,1.0000000000000002,16.933333333333334,662,1.5,0,exact,any,any,"},
        {"a two-gear train in threads per inch, two starts",
         rowWith({"1/4-20 UNC", 20, PitchUnit::ThreadsPerInch},
                 calc::ResultSlot{40, 0, 0, 50, 0.995, 19.9}, 0,
                 {false, 1.27, 2.5, calc::DialAdvice{false, 4}, 20}),
         "1/4-20 UNC,20,tpi,40,0,0,50,0.995,19.9,0,1.27,0.5000000000000004,1%,2.5,4,20"},
        {"no train", rowWith({"0.05mm", 0.05, PitchUnit::Millimetres}, std::nullopt, 0),
         "0.05mm,0.05,mm,,,,,,,0,,,none,,,"},
        {"a search stopped on a fault", stopped, "0mm,0,mm,,,,,,,0,,,none,,,"},
        {"a designation with a comma and quotes",
         rowWith({"G 1/8, \"pipe\"", 28, PitchUnit::ThreadsPerInch}, std::nullopt, 0),
         "\"G 1/8, \"\"pipe\"\"\",28,tpi,,,,,,,0,,,none,,,"},
    };
}

TEST(ChartCsv, EachRowIsOneLineUnderTheHeader) {
    std::vector<calc::ChartRow> rows;
    std::string expected = Header;
    for (const CsvCase& c : csvCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(formats::ChartCsv({c.row}), Header + std::string(c.line) + "\n");
        rows.push_back(c.row);
        expected += std::string(c.line) + "\n";
    }
    EXPECT_EQ(formats::ChartCsv(rows), expected);
    EXPECT_EQ(formats::ChartCsv({}), Header);
}

TEST(WorkshopFields, FitLengthNumberHasOneDecimalBelowAHundredMillimetres) {
    EXPECT_EQ(formats::FitLengthNumber(18.186), "18.2");
    EXPECT_EQ(formats::FitLengthNumber(2.311), "2.3");
    EXPECT_EQ(formats::FitLengthNumber(99.94), "99.9");
    EXPECT_EQ(formats::FitLengthNumber(133.82), "134");
    EXPECT_EQ(formats::FitLengthNumber(100), "100");
}

} // namespace
