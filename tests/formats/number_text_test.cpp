// SPDX-License-Identifier: GPL-3.0-or-later
// Shortest and fixed number texts, and the CSV line.

#include "formats/csv_line.h"
#include "formats/number_text.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <random>

namespace {

TEST(NumberText, ShortestTextsOfKnownValues) {
    EXPECT_EQ(formats::ShortestText(25.4), "25.4");
    EXPECT_EQ(formats::ShortestText(127), "127");
    EXPECT_EQ(formats::ShortestText(0), "0");
    EXPECT_EQ(formats::ShortestText(-0.5), "-0.5");
    EXPECT_EQ(formats::ShortestText(16.93333333333333), "16.93333333333333");
    EXPECT_EQ(formats::ShortestText(1.0 / 3), "0.3333333333333333");
}

TEST(NumberText, EveryShortestTextReadsBackAsTheSameDouble) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = formats::ShortestText(value);
        double back = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(NumberText, FixedTextsRoundTheDoublesExactValue) {
    struct Case {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0.0021474588, 5, "0.00215"},
        {-0.5, 5, "-0.50000"},
        // The doubles of these decimals lie just below and just above them.
        {12.345675, 5, "12.34567"},
        {12.345665, 5, "12.34567"},
        {0.125, 2, "0.12"}, // an exact tie goes to the even digit
        {1e20, 1, "100000000000000000000.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formats::FixedText(c.value, c.decimals), c.text) << c.text;
    }
}

TEST(NumberText, TrailingZerosGo) {
    EXPECT_EQ(formats::WithoutTrailingZeros("1.25000"), "1.25");
    EXPECT_EQ(formats::WithoutTrailingZeros("16.00000"), "16");
    EXPECT_EQ(formats::WithoutTrailingZeros("0.00000"), "0");
    EXPECT_EQ(formats::WithoutTrailingZeros("120"), "120");
}

TEST(CsvLine, QuotesOnlyWhereNeeded) {
    EXPECT_EQ(formats::CsvLine({"M6", "1", ""}), "M6,1,\n");
    EXPECT_EQ(formats::CsvLine({"a,b", "say \"x\"", "two\nlines", "cr\r"}),
              "\"a,b\",\"say \"\"x\"\"\",\"two\nlines\",\"cr\r\"\n");
}

} // namespace
