// SPDX-License-Identifier: GPL-3.0-or-later
// The output formats: JSON texts, the trains in each format, the table.

#include "cli/json_text.h"
#include "cli/text_table.h"
#include "cli/train_output.h"

#include <gtest/gtest.h>

namespace {

const std::vector<calc::ResultSlot> kTwoTrains{
    {40, 45, 60, 80, 1, 25.4},
    {30, 0, 0, 75, 1.0021474588403723, 25.454545454545453},
};

// The two trains' exactness: the first one's.
bool accuracyOne(const calc::ResultSlot& train) {
    return train.Accuracy == 1;
}

TEST(JsonText, EscapesStringsAndListsValues) {
    EXPECT_EQ(cli::JsonString("1/4-20 UNC"), "\"1/4-20 UNC\"");
    EXPECT_EQ(cli::JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\n\\u0001\"");
    EXPECT_EQ(cli::JsonObject({{"A", "40"}, {"x", "null"}}), "{\"A\":40,\"x\":null}");
    EXPECT_EQ(cli::JsonList({}), "[]");
    EXPECT_EQ(cli::JsonList({"1", "2"}), "[\n  1,\n  2\n]");
}

TEST(TrainsText, CsvHasTheHeaderAndOneLinePerTrain) {
    EXPECT_EQ(cli::TrainsText(kTwoTrains, accuracyOne, cli::OutputFormat::Csv),
              "A,B,C,D,accuracy,real_tpi\n"
              "40,45,60,80,1,25.4\n"
              "30,0,0,75,1.0021474588403723,25.454545454545453\n");
    EXPECT_EQ(cli::TrainsText({}, accuracyOne, cli::OutputFormat::Csv),
              "A,B,C,D,accuracy,real_tpi\n");
}

TEST(TrainsText, JsonIsAListOfObjectsWithTheSameKeys) {
    EXPECT_EQ(cli::TrainsText(kTwoTrains, accuracyOne, cli::OutputFormat::Json),
              "[\n"
              "  {\"A\":40,\"B\":45,\"C\":60,\"D\":80,\"accuracy\":1,\"real_tpi\":25.4},\n"
              "  {\"A\":30,\"B\":0,\"C\":0,\"D\":75,\"accuracy\":1.0021474588403723,"
              "\"real_tpi\":25.454545454545453}\n"
              "]\n");
    EXPECT_EQ(cli::TrainsText({}, accuracyOne, cli::OutputFormat::Json), "[]\n");
}

TEST(TrainsText, TableNumbersTheTrainsAndShowsTheDeviation) {
    const std::string table = cli::TrainsText(kTwoTrains, accuracyOne, cli::OutputFormat::Table);
    EXPECT_NE(table.find("1  40  45  60  80"), std::string::npos) << table;
    EXPECT_NE(table.find("-0.21475%"), std::string::npos) << table;
    EXPECT_NE(table.find("0.00000%"), std::string::npos) << table;
    EXPECT_NE(cli::TrainsText({}, accuracyOne, cli::OutputFormat::Table).find("no train"),
              std::string::npos);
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
