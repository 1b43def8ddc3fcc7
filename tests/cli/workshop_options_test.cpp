// SPDX-License-Identifier: GPL-3.0-or-later
// --dial and --starts on vortan chart and vortan check: the added fields and
// the table's words.

#include "cli/command_line.h"
#include "settings_files.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const QString kNoSettings = QStringLiteral("/nonexistent/Agearset.db");

const std::vector<std::string> kFullSetGears{
    "--gears", "20 24 25 28 30 32 35 36 40 44 45 48 50 52 55 56 60 63 65 70 72 75 80 127",
    "--combos", "20/40 30/60 35/70 45/90"};

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result run(std::vector<std::string> words, const std::vector<std::string>& lathe) {
    words.insert(words.end(), lathe.begin(), lathe.end());
    Result r{};
    r.status = cli::RunCommand(words, cli_test::WindowSettings(kNoSettings), r.out, r.err);
    return r;
}

std::vector<std::string> csvFields(std::string line) {
    if (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }
    std::vector<std::string> fields;
    std::string field;
    std::istringstream in(line);
    while (std::getline(in, field, ',')) {
        fields.push_back(field);
    }
    if (!line.empty() && line.back() == ',') {
        fields.emplace_back();
    }
    return fields;
}

// The last six fields of each data line of a chart's CSV.
std::vector<std::vector<std::string>> addedFields(const std::string& csv) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line); // the header
    while (std::getline(in, line)) {
        const std::vector<std::string> fields = csvFields(line);
        rows.emplace_back(fields.end() - 6, fields.end());
    }
    return rows;
}

std::vector<std::string> with(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(WorkshopOptions, DialAdviceOnAnEightTpiScrew) {
    // 16 teeth, 8 lines: even threads any line, 13 tpi every 4th, 11 1/2 each
    // turn (46 teeth make 11 1/2 exact).
    const std::vector<std::string> lathe{
        "--gears", "20 24 25 28 30 32 35 36 40 46 45 48 50 52 55 56 60 63 65 70 72 75 80 127",
        "--lead", "8tpi"};
    const Result csv = run({"chart", "--pitches", "16tpi 12tpi 13tpi 11.5tpi 10tpi", "--dial",
                            "16/8", "--format", "csv"},
                           lathe);
    ASSERT_EQ(csv.status, cli::ExitSuccess) << csv.err;
    const auto rows = addedFields(csv.out);
    ASSERT_EQ(rows.size(), 5u);
    const char* dial[] = {"any", "1", "4", "8", "2"};
    for (std::size_t k = 0; k < rows.size(); ++k) {
        EXPECT_EQ(rows[k][2], "exact") << k;
        EXPECT_EQ(rows[k][3], "any") << k;
        EXPECT_EQ(rows[k][4], dial[k]) << k;
        EXPECT_EQ(rows[k][5], "") << "one start: no indexing";
    }

    const Result table =
        run({"chart", "--pitches", "16tpi 12tpi 13tpi 11.5tpi", "--dial", "16/8"}, lathe);
    ASSERT_EQ(table.status, cli::ExitSuccess) << table.err;
    for (const char* words :
         {"any moment", "every line", "every 4th line", "the same line each turn", "any length"}) {
        EXPECT_NE(table.out.find(words), std::string::npos) << words << "\n" << table.out;
    }
    EXPECT_EQ(table.out.find("safer"), std::string::npos) << table.out;
}

TEST(WorkshopOptions, MetricOnAnInchScrewIsFiveTurnsAndSaferReversed) {
    const std::vector<std::string> lathe = with(kFullSetGears, {"--lead", "16tpi"});
    const Result csv =
        run({"chart", "--pitches", "1mm", "--dial", "16/1", "--format", "csv"}, lathe);
    ASSERT_EQ(csv.status, cli::ExitSuccess) << csv.err;
    EXPECT_EQ(addedFields(csv.out).at(0),
              (std::vector<std::string>{"1", "0", "exact", "any", "5", ""}));
    const Result table = run({"chart", "--pitches", "1mm", "--dial", "16/1"}, lathe);
    EXPECT_NE(table.out.find("the same line after 5 turns; safer: keep the half nut closed and "
                             "reverse"),
              std::string::npos)
        << table.out;
    const Result json =
        run({"chart", "--pitches", "1mm", "--dial", "16/1", "--format", "json"}, lathe);
    EXPECT_NE(json.out.find("\"real_pitch_mm\":1,\"deviation_percent\":0,\"mark\":\"exact\","
                            "\"fit_length_mm\":\"any\",\"dial\":5,\"index_teeth\":null}"),
              std::string::npos)
        << json.out;
}

TEST(WorkshopOptions, TwoStartsCutTheLeadAndNameTheIndexing) {
    const std::vector<std::string> lathe = with(kFullSetGears, {"--lead", "16tpi"});
    const Result csv =
        run({"chart", "--pitches", "1mm", "--starts", "2", "--format", "csv"}, lathe);
    ASSERT_EQ(csv.status, cli::ExitSuccess) << csv.err;
    const std::vector<std::string> fields = csvFields(csv.out.substr(csv.out.find('\n') + 1));
    ASSERT_EQ(fields.size(), 16u) << csv.out;
    EXPECT_EQ(fields[1], "1") << "the pitch column keeps the pitch";
    EXPECT_EQ(fields[10], "2") << "the train cuts the lead, 2 mm";
    EXPECT_EQ(fields[12], "exact");
    const int A = std::stoi(fields[3]);
    EXPECT_EQ(fields[15], A % 2 == 0 ? std::to_string(A / 2) : "");

    const Result table = run({"chart", "--pitches", "1mm", "--starts", "2"}, lathe);
    const std::string expected = A % 2 == 0 ? "turn gear A by " + std::to_string(A / 2) + " teeth"
                                            : "advance the top slide by one pitch, 1 mm";
    EXPECT_NE(table.out.find(expected), std::string::npos) << table.out;
}

TEST(WorkshopOptions, CheckAddsFitLengthDialAndIndexing) {
    // 40-any-42 on 16 tpi cuts 1.5 mm * 127/126, the 63/50 stand-in's error.
    const Result csv = run({"check", "40", "0", "0", "42", "--lead", "16tpi", "--pitch", "1.5mm",
                            "--dial", "16/1", "--format", "csv"},
                           {});
    ASSERT_EQ(csv.status, cli::ExitSuccess) << csv.err;
    const std::string header = csv.out.substr(0, csv.out.find('\n'));
    EXPECT_EQ(header.substr(header.size() - 31), ",fit_length_mm,dial,index_teeth");
    const std::vector<std::string> fields = csvFields(csv.out.substr(csv.out.find('\n') + 1));
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(std::stod(fields[fields.size() - 3]) > 2.25, true);
    EXPECT_EQ(std::stod(fields[fields.size() - 3]) < 2.35, true);
    EXPECT_FALSE(fields[fields.size() - 2].empty());

    const Result table =
        run({"check", "40", "0", "0", "42", "--lead", "16tpi", "--pitch", "1.5mm", "--starts", "2"},
            {});
    ASSERT_EQ(table.status, cli::ExitSuccess) << table.err;
    EXPECT_NE(table.out.find("indexing   turn gear A by 20 teeth"), std::string::npos) << table.out;
    const Result fit =
        run({"check", "40", "0", "0", "42", "--lead", "16tpi", "--pitch", "1.5mm"}, {});
    EXPECT_NE(fit.out.find("fit        good for 2.3 mm"), std::string::npos) << fit.out;

    const Result noPitch =
        run({"check", "40", "0", "0", "42", "--lead", "16tpi", "--format", "csv"}, {});
    EXPECT_EQ(noPitch.out.substr(noPitch.out.size() - 4), ",,,\n") << "no pitch, no fit length";
}

TEST(WorkshopOptions, MalformedDialsAndStartsAreUsageErrors) {
    const std::vector<std::string> lathe = with(kFullSetGears, {"--lead", "16tpi"});
    for (const std::vector<std::string>& words :
         std::vector<std::vector<std::string>>{{"--dial", "16"},
                                               {"--dial", "0/8"},
                                               {"--dial", "16/0"},
                                               {"--dial", "16/8/2"},
                                               {"--dial", "16.5/8"},
                                               {"--dial", "-16/8"},
                                               {"--dial", "10000/1"},
                                               {"--starts", "0"},
                                               {"--starts", "100"},
                                               {"--starts", "2.5"},
                                               {"--starts", "+2"}}) {
        const Result r = run(with({"chart", "--pitches", "1mm"}, words), lathe);
        EXPECT_EQ(r.status, cli::ExitUsage) << words[1];
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("vortan chart: " + words[0] + ":", 0), 0u) << r.err;
    }
    EXPECT_EQ(run({"check", "40", "0", "0", "42", "--dial", "x"}, {}).status, cli::ExitUsage);
}

} // namespace
