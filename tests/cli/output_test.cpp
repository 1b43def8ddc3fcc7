// The output formats: shortest numbers, CSV and JSON texts, the table.

#include "cli/csv_text.h"
#include "cli/json_text.h"
#include "cli/number_text.h"
#include "cli/text_table.h"
#include "cli/train_output.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace {

const std::vector<calc::ResultSlot> kTwoTrains{
    {40, 45, 60, 80, 1, 25.4},
    {30, 0, 0, 75, 1.0021474588403723, 25.454545454545453},
};

TEST(NumberText, ShortestTextsOfKnownValues) {
    EXPECT_EQ(cli::ShortestText(25.4), "25.4");
    EXPECT_EQ(cli::ShortestText(127), "127");
    EXPECT_EQ(cli::ShortestText(0), "0");
    EXPECT_EQ(cli::ShortestText(-0.5), "-0.5");
    EXPECT_EQ(cli::ShortestText(16.93333333333333), "16.93333333333333");
    EXPECT_EQ(cli::ShortestText(1.0 / 3), "0.3333333333333333");
    EXPECT_EQ(cli::FixedText(0.0021474588, 5), "0.00215");
    EXPECT_EQ(cli::FixedText(-0.5, 5), "-0.50000");
}

TEST(NumberText, EveryShortestTextReadsBackAsTheSameDouble) {
    std::mt19937_64 random(7);
    for (int i = 0; i < 100000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = cli::ShortestText(value);
        double back = 0;
        const auto read = std::from_chars(text.data(), text.data() + text.size(), back);
        ASSERT_EQ(read.ptr, text.data() + text.size()) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(CsvText, QuotesOnlyWhereNeeded) {
    EXPECT_EQ(cli::CsvLine({"M6", "1", ""}), "M6,1,\n");
    EXPECT_EQ(cli::CsvLine({"a,b", "say \"x\"", "two\nlines"}),
              "\"a,b\",\"say \"\"x\"\"\",\"two\nlines\"\n");
}

TEST(JsonText, EscapesStringsAndListsValues) {
    EXPECT_EQ(cli::JsonString("1/4-20 UNC"), "\"1/4-20 UNC\"");
    EXPECT_EQ(cli::JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(cli::JsonObject({{"A", "40"}, {"x", "null"}}), "{\"A\":40,\"x\":null}");
    EXPECT_EQ(cli::JsonList({}), "[]");
    EXPECT_EQ(cli::JsonList({"1", "2"}), "[\n  1,\n  2\n]");
}

TEST(TrainsText, CsvHasTheHeaderAndOneLinePerTrain) {
    EXPECT_EQ(cli::TrainsText(kTwoTrains, cli::OutputFormat::Csv),
              "A,B,C,D,accuracy,real_tpi\n"
              "40,45,60,80,1,25.4\n"
              "30,0,0,75,1.0021474588403723,25.454545454545453\n");
    EXPECT_EQ(cli::TrainsText({}, cli::OutputFormat::Csv), "A,B,C,D,accuracy,real_tpi\n");
}

TEST(TrainsText, JsonIsAListOfObjectsWithTheSameKeys) {
    EXPECT_EQ(cli::TrainsText(kTwoTrains, cli::OutputFormat::Json),
              "[\n"
              "  {\"A\":40,\"B\":45,\"C\":60,\"D\":80,\"accuracy\":1,\"real_tpi\":25.4},\n"
              "  {\"A\":30,\"B\":0,\"C\":0,\"D\":75,\"accuracy\":1.0021474588403723,"
              "\"real_tpi\":25.454545454545453}\n"
              "]\n");
    EXPECT_EQ(cli::TrainsText({}, cli::OutputFormat::Json), "[]\n");
}

TEST(TrainsText, TableNumbersTheTrainsAndShowsTheDeviation) {
    const std::string table = cli::TrainsText(kTwoTrains, cli::OutputFormat::Table);
    EXPECT_NE(table.find("1  40  45  60  80"), std::string::npos) << table;
    EXPECT_NE(table.find("-0.21475%"), std::string::npos) << table;
    EXPECT_NE(table.find("0.00000%"), std::string::npos) << table;
    EXPECT_NE(cli::TrainsText({}, cli::OutputFormat::Table).find("no train"), std::string::npos);
}

TEST(TextTable, AlignsColumnsAndDropsTrailingBlanks) {
    cli::TextTable table({{"name", cli::TextTable::Align::Left},
                          {"n", cli::TextTable::Align::Right},
                          {"note", cli::TextTable::Align::Left}});
    table.addRow({"M6", "1", ""});
    table.addRow({"M10", "1.5", "x"});
    EXPECT_EQ(table.text(), "name    n  note\n"
                            "M6      1\n"
                            "M10   1.5  x\n");
}

} // namespace
