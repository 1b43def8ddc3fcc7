// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the values of the options: numbers with a period decimal, pitches,
// lead screws, gear lists, combo pairs, pitch lists and formats.

#include "cli/option_values.h"
#include "cli/usage_error.h"
#include "skip_or_fail.h"

#include <clocale>
#include <gtest/gtest.h>

namespace {

using cli::LeadScrew;

TEST(OptionValues, NumbersAreWholeTextsWithAPeriodDecimal) {
    const std::vector<std::pair<std::string, std::optional<double>>> cases{
        {"1.25", 1.25},
        {"-3", -3.0},
        {"40", 40.0},
        {"0.1", 0.1},
        {"2e-1", 0.2},
        {"1,25", std::nullopt},
        {"", std::nullopt},
        {" 1", std::nullopt},
        {"1 ", std::nullopt},
        {"+1", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x10", std::nullopt},
        {"1e999", std::nullopt},
        {"1.2.3", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(cli::TryReadNumber(text), expected) << '"' << text << '"';
    }
}

TEST(OptionValues, NumbersIgnoreACommaDecimalLocale) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr &&
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8") == nullptr) {
        SKIP_OR_FAIL("no comma-decimal locale: the comma_locale_setup test makes one");
    }
    EXPECT_EQ(cli::TryReadNumber("1.5"), 1.5);
    EXPECT_EQ(cli::TryReadNumber("1,5"), std::nullopt);
    std::setlocale(LC_NUMERIC, before.c_str());
}

TEST(OptionValues, PitchesInMillimetresOrThreadsPerInch) {
    const cli::PitchValue mm = cli::ReadPitch("1.25mm", "--pitch");
    EXPECT_EQ(mm.number, 1.25);
    EXPECT_FALSE(mm.threadsPerInch);
    EXPECT_EQ(mm.text, "1.25mm");
    const cli::PitchValue tpi = cli::ReadPitch("20tpi", "--pitch");
    EXPECT_EQ(tpi.number, 20);
    EXPECT_TRUE(tpi.threadsPerInch);
    EXPECT_EQ(cli::ReadPitch("-1mm", "--pitch").number, -1);
    // The unit in any case, with or without a blank before it.
    EXPECT_EQ(cli::ReadPitch("1.75 mm", "--pitch").number, 1.75);
    EXPECT_EQ(cli::ReadPitch("1.75 mm", "--pitch").text, "1.75 mm");
    EXPECT_EQ(cli::ReadPitch("1.25MM", "--pitch").number, 1.25);
    EXPECT_TRUE(cli::ReadPitch("20 TPI", "--pitch").threadsPerInch);
    for (const char* bad : {"1.25", "mm", " 1.25mm", "1,25mm", "20tpix", "1.2.5mm", ""}) {
        EXPECT_THROW(cli::ReadPitch(bad, "--pitch"), cli::UsageError) << bad;
    }
}

TEST(OptionValues, SixteenTpiIsTheFixedScrewAndOtherTpiACustomOne) {
    struct Case {
        const char* text;
        LeadScrew::Kind kind;
        double number;
    };
    const Case cases[] = {{"16tpi", LeadScrew::Kind::SixteenTpi, 16},
                          {"12.5tpi", LeadScrew::Kind::ThreadsPerInch, 12.5},
                          {"8tpi", LeadScrew::Kind::ThreadsPerInch, 8},
                          {"0tpi", LeadScrew::Kind::ThreadsPerInch, 0},
                          {"1.5mm", LeadScrew::Kind::Millimetres, 1.5},
                          {"0mm", LeadScrew::Kind::Millimetres, 0}};
    for (const Case& c : cases) {
        const LeadScrew lead = cli::ReadLeadScrew(c.text, "--lead");
        EXPECT_EQ(lead.kind, c.kind) << c.text;
        if (c.kind != LeadScrew::Kind::SixteenTpi) {
            EXPECT_EQ(lead.number, c.number) << c.text;
        }
    }
    EXPECT_EQ(cli::ReadLeadScrew("16 TPI", "--lead").kind, LeadScrew::Kind::SixteenTpi);
    EXPECT_EQ(cli::ReadLeadScrew("1.5 MM", "--lead").number, 1.5);
    EXPECT_THROW(cli::ReadLeadScrew("1.5", "--lead"), cli::UsageError);
    EXPECT_THROW(cli::ReadLeadScrew("tpi", "--lead"), cli::UsageError);
}

TEST(OptionValues, GearsFillTheSingleSlotsInOrder) {
    const auto gears = cli::ReadSingleGears(" 30\t35  40.5 0 -20 ", "--gears");
    EXPECT_EQ(gears[0], 30);
    EXPECT_EQ(gears[1], 35);
    EXPECT_EQ(gears[2], 40.5);
    EXPECT_EQ(gears[3], 0);
    EXPECT_EQ(gears[4], -20);
    for (std::size_t i = 5; i < gears.size(); ++i) {
        EXPECT_EQ(gears[i], 0) << i;
    }
    EXPECT_EQ(cli::ReadSingleGears("", "--gears")[0], 0);

    std::string full;
    for (int i = 0; i < 24; ++i) {
        full += std::to_string(20 + i) + " ";
    }
    EXPECT_EQ(cli::ReadSingleGears(full, "--gears")[23], 43);
    EXPECT_THROW(cli::ReadSingleGears(full + "99", "--gears"), cli::UsageError);
    EXPECT_THROW(cli::ReadSingleGears("30,35", "--gears"), cli::UsageError);
    EXPECT_THROW(cli::ReadSingleGears("30 abc", "--gears"), cli::UsageError);
}

TEST(OptionValues, CombosFillThePairsInOrder) {
    const auto pairs = cli::ReadComboPairs("20/40 30/60", "--combos");
    EXPECT_EQ(pairs, (std::array<double, 8>{20, 40, 30, 60, 0, 0, 0, 0}));
    EXPECT_EQ(cli::ReadComboPairs("1/2 3/4 5/6 7/8", "--combos")[7], 8);
    for (const char* bad : {"20", "20/", "/40", "20/40/60", "20-40", "1/2 3/4 5/6 7/8 9/10"}) {
        EXPECT_THROW(cli::ReadComboPairs(bad, "--combos"), cli::UsageError) << bad;
    }
}

TEST(OptionValues, PitchListsKeepTheirTextsAndOrder) {
    const auto pitches = cli::ReadPitchList("1.25mm  0.8mm 20tpi 1.75 MM", "--pitches");
    ASSERT_EQ(pitches.size(), 4u);
    EXPECT_EQ(pitches[0].text, "1.25mm");
    EXPECT_EQ(pitches[1].number, 0.8);
    EXPECT_TRUE(pitches[2].threadsPerInch);
    EXPECT_EQ(pitches[3].text, "1.75 MM");
    EXPECT_EQ(pitches[3].number, 1.75);
    EXPECT_THROW(cli::ReadPitchList(" ", "--pitches"), cli::UsageError);
    EXPECT_THROW(cli::ReadPitchList("1.25mm 20", "--pitches"), cli::UsageError);
    EXPECT_THROW(cli::ReadPitchList("1,25 mm", "--pitches"), cli::UsageError);
}

TEST(OptionValues, FormatsByName) {
    EXPECT_EQ(cli::ReadFormat("table", "--format"), cli::OutputFormat::Table);
    EXPECT_EQ(cli::ReadFormat("csv", "--format"), cli::OutputFormat::Csv);
    EXPECT_EQ(cli::ReadFormat("json", "--format"), cli::OutputFormat::Json);
    EXPECT_THROW(cli::ReadFormat("CSV", "--format"), cli::UsageError);
    EXPECT_THROW(cli::ReadFormat("xml", "--format"), cli::UsageError);
}

TEST(OptionValues, MessagesNameTheOptionAndWhatItExpects) {
    try {
        cli::ReadPitch("1.25", "--pitch");
        FAIL();
    } catch (const cli::UsageError& error) {
        EXPECT_STREQ(error.what(), "--pitch: expected a pitch in millimetres or threads per inch, "
                                   "such as 1.25mm or 20tpi (got \"1.25\")");
    }
}

} // namespace
