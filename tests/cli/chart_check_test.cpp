// SPDX-License-Identifier: GPL-3.0-or-later
// vortan chart, vortan check and vortan trains --complete against the engine's
// complete search, chart and train check on the same inputs.

#include "calc/chart.h"
#include "calc/complete_search.h"
#include "calc/fit_length.h"
#include "calc/gear_calc.h"
#include "calc/thread_series.h"
#include "calc/train_check.h"
#include "cli/command_line.h"
#include "formats/number_text.h"
#include "formats/workshop_fields.h"
#include "random_cases.h"
#include "settings_files.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

const QString kNoSettings = QStringLiteral("/nonexistent/Agearset.db");

// The full gear set of a well-equipped lathe, 16 tpi screw.
const std::vector<std::string> kFullSet{
    "--gears",  "20 24 25 28 30 32 35 36 40 44 45 48 50 52 55 56 60 63 65 70 72 75 80 127",
    "--combos", "20/40 30/60 35/70 45/90",
    "--lead",   "16tpi"};

calc::GearTable fullSetTable() {
    return {20, 24, 25, 28, 30, 32, 35, 36,  40, 44, 45, 48, 50, 52, 55, 56,
            60, 63, 65, 70, 72, 75, 80, 127, 20, 40, 30, 60, 35, 70, 45, 90};
}

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome run(std::vector<std::string> words, const std::vector<std::string>& more = {}) {
    words.insert(words.end(), more.begin(), more.end());
    Outcome o{};
    o.status = cli::RunCommand(words, cli_test::WindowSettings(kNoSettings), o.out, o.err);
    return o;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

std::string csvTrain(const calc::ResultSlot& t) {
    using formats::ShortestText;
    return ShortestText(t.A) + "," + ShortestText(t.B) + "," + ShortestText(t.C) + "," +
           ShortestText(t.D) + "," + ShortestText(t.Accuracy) + "," + ShortestText(t.RealTpi);
}

std::vector<std::string> with(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST(Complete, TrainsCompleteEqualsTheCompleteSearchBitForBit) {
    std::mt19937 random(5);
    for (int n = 0; n < 400; ++n) {
        const cli_test::RandomCase c = cli_test::DrawCase(random);
        const calc::CompleteOutcome expected =
            calc::CompleteSearch(c.gearTable(), c.leadPitchInch(), c.targetTpi());
        ASSERT_FALSE(expected.error);
        const Outcome o = run(c.trainsWords(), {"--complete"});
        ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;
        ASSERT_TRUE(cli_test::SameBits(cli_test::ParseTrainsCsv(o.out), expected.trains))
            << "case " << n;
    }
}

TEST(Complete, ARunErrorOfTheCompleteSearchExitsTwo) {
    const Outcome o = run(with({"trains", "--complete", "--pitch", "1mm"}, {"--lead", "0mm"}));
    EXPECT_EQ(o.status, cli::ExitRunError);
    EXPECT_EQ(o.err, "error: division by zero\n");
    EXPECT_EQ(o.out, "");
}

TEST(Chart, OwnPitchesGiveOneRowEachWithTheBestTrain) {
    const Outcome o =
        run(with({"chart", "--pitches", "1.25mm 0.8mm 20tpi 0.05mm", "--format", "csv"}, kFullSet));
    ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;
    const std::vector<std::string> rows = lines(o.out);
    ASSERT_EQ(rows.size(), 5u) << o.out;
    EXPECT_EQ(rows[0], "designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives,"
                       "real_pitch_mm,deviation_percent,mark,fit_length_mm,dial,index_teeth");

    // Each exact: its real pitch in millimetres exactly, no deviation, any length.
    const struct {
        const char* designation;
        const char* pitchAndUnit;
        double TargetTpi;
        const char* workshop;
    } pitches[] = {
        {"1.25mm", "1.25,mm", calc::TargetTpiFromMillimetres(1.25).value(), "1.25,0,exact,any,,"},
        {"0.8mm", "0.8,mm", calc::TargetTpiFromMillimetres(0.8).value(), "0.8,0,exact,any,,"},
        {"20tpi", "20,tpi", 20, "1.27,0,exact,any,,"}};
    for (int i = 0; i < 3; ++i) {
        const calc::CompleteOutcome all =
            calc::CompleteSearch(fullSetTable(), calc::SixteenTpiLeadPitch, pitches[i].TargetTpi);
        ASSERT_FALSE(all.trains.empty());
        EXPECT_EQ(rows[i + 1], std::string(pitches[i].designation) + "," + pitches[i].pitchAndUnit +
                                   "," + csvTrain(all.trains[0]) + "," +
                                   std::to_string(all.trains.size() - 1) + "," +
                                   pitches[i].workshop);
    }
    // No train comes within 1 % of 0.05 mm: the train's fields stay empty.
    EXPECT_EQ(rows[4], "0.05mm,0.05,mm,,,,,,,0,,,none,,,");
}

TEST(Chart, JsonRowsHaveTheSameKeysAndNullsWithoutATrain) {
    const Outcome o = run(with({"chart", "--pitches=0.05mm", "--format=json"}, kFullSet));
    ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;
    EXPECT_EQ(o.out, "[\n  {\"designation\":\"0.05mm\",\"pitch\":0.05,\"unit\":\"mm\",\"A\":null,"
                     "\"B\":null,\"C\":null,\"D\":null,\"accuracy\":null,\"real_tpi\":null,"
                     "\"alternatives\":0,\"real_pitch_mm\":null,\"deviation_percent\":null,"
                     "\"mark\":\"none\",\"fit_length_mm\":null,\"dial\":null,"
                     "\"index_teeth\":null}\n]\n");
}

TEST(Chart, SeriesGiveTheStandardsRowsInOrder) {
    const Outcome o =
        run(with({"chart", "--series", "iso-coarse,unc", "--format", "csv"}, kFullSet));
    ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;
    const std::vector<std::string> rows = lines(o.out);
    std::vector<calc::ThreadPitch> expected = calc::SeriesPitches(calc::ThreadSeries::IsoCoarse);
    const auto& unc = calc::SeriesPitches(calc::ThreadSeries::Unc);
    expected.insert(expected.end(), unc.begin(), unc.end());
    ASSERT_EQ(rows.size(), expected.size() + 1);
    const std::vector<calc::ChartRow> chart =
        calc::MakeChart(fullSetTable(), {16, calc::PitchUnit::ThreadsPerInch}, expected);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        std::string row = expected[i].designation + "," + formats::ShortestText(expected[i].pitch) +
                          "," + (expected[i].unit == calc::PitchUnit::Millimetres ? "mm" : "tpi") +
                          ",";
        row += chart[i].best ? csvTrain(*chart[i].best) : ",,,,,";
        row += "," + std::to_string(chart[i].alternatives);
        if (chart[i].best) {
            row += "," + formats::RealPitchMmField(chart[i].answers) + "," +
                   formats::DeviationPercentField(*chart[i].best, chart[i].answers.exact) + "," +
                   formats::MarkField(chart[i].mark) + "," +
                   formats::FitLengthField(chart[i].answers) + ",,";
        } else {
            row += ",,,none,,,";
        }
        EXPECT_EQ(rows[i + 1], row);
    }
}

TEST(Chart, TheTableShowsTrainsAndMarks) {
    const Outcome o = run(with({"chart", "--pitches", "1mm 0.05mm"}, kFullSet));
    ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;
    EXPECT_NE(o.out.find("exact"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("none within 1 %"), std::string::npos) << o.out;
}

TEST(Chart, MalformedChartsAndRunErrors) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string errStart;
    };
    const std::vector<Case> cases{
        {{"chart", "--series", "unc", "--pitches", "1mm"},
         cli::ExitUsage,
         "vortan chart: --series"},
        {{"chart"}, cli::ExitUsage, "vortan chart: --series"},
        {{"chart", "--series", "unc,metric"}, cli::ExitUsage, "vortan chart: --series"},
        {{"chart", "--series", ""}, cli::ExitUsage, "vortan chart: --series"},
        {{"chart", "--pitches", "1mm 2"}, cli::ExitUsage, "vortan chart: --pitches"},
        {{"chart", "--pitches", "1mm 0mm"}, cli::ExitRunError, "error: division by zero\n"},
        {{"chart", "--pitches", "1mm", "--lead", "0tpi"},
         cli::ExitRunError,
         "error: division by zero\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(with(c.words, {"--gears", "20 40 30 60"}));
        EXPECT_EQ(o.status, c.status) << c.words.back();
        EXPECT_EQ(o.out, "") << c.words.back();
        EXPECT_EQ(o.err.substr(0, c.errStart.size()), c.errStart) << o.err;
    }
}

TEST(Check, PrintsThePitchCutAndTheFitTestsAsTheEngineChecksThem) {
    struct Case {
        std::vector<std::string> train;
        std::string lead;
        std::string pitch;
        double TargetTpi;
        std::string fitLength; // exact: any; else of the lead error in fractions
    };
    const std::vector<Case> cases{
        {{"40", "45", "60", "80"}, "16tpi", "24tpi", 24, "any"},
        // 1.5 mm * 80/127 cuts 1 mm * 120/127: 7/127 short.
        {{"70", "127", "40", "35"},
         "1.5mm",
         "1mm",
         25.4,
         formats::ShortestText(calc::FitLengthMm(1, 7.0 / 127))},
        {{"36", "34", "33", "36"}, "12.5tpi", "", 0, ""},
        // 127/80 mm * 40/17 = 127/34 mm against 2 mm: 59/68 long.
        {{"40", "0", "0", "17"},
         "16tpi",
         "2mm",
         calc::TargetTpiFromMillimetres(2).value(),
         formats::ShortestText(calc::FitLengthMm(2, 59.0 / 68))},
    };
    for (const Case& c : cases) {
        std::vector<std::string> words = with(with({"check"}, c.train), {"--lead", c.lead});
        if (!c.pitch.empty()) {
            words = with(words, {"--pitch", c.pitch});
        }
        const Outcome o = run(with(words, {"--format", "csv"}));
        ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;

        double teeth[4];
        for (int i = 0; i < 4; ++i) {
            teeth[i] = std::stod(c.train[i]);
        }
        const double lead = c.lead == "16tpi"   ? calc::SixteenTpiLeadPitch
                            : c.lead == "1.5mm" ? calc::LeadPitchFromMillimetres(1.5).value()
                                                : calc::LeadPitchFromThreadsPerInch(12.5).value();
        const calc::TrainCheck check =
            calc::CheckTrain(teeth[0], teeth[1], teeth[2], teeth[3], lead,
                             c.pitch.empty() ? std::nullopt : std::optional<double>(c.TargetTpi));
        ASSERT_FALSE(check.error);
        std::string expected = c.train[0] + "," + c.train[1] + "," + c.train[2] + "," + c.train[3] +
                               "," + formats::ShortestText(check.RealTpi) + "," +
                               formats::ShortestText(check.RealPitchMm) + "," +
                               (check.Accuracy ? formats::ShortestText(*check.Accuracy) : "");
        for (const bool passed : check.fitPassed) {
            expected += passed ? ",passed" : ",failed";
        }
        expected += "," + c.fitLength + ",,";
        EXPECT_EQ(o.out, "A,B,C,D,real_tpi,real_pitch_mm,accuracy,fit_1,fit_2,fit_3,fit_4,fit_5,"
                         "fit_length_mm,dial,index_teeth\n" +
                             expected + "\n");
    }
}

TEST(Check, TheTableNamesEachRule) {
    const Outcome o = run({"check", "70", "127", "40", "35", "--lead", "16tpi", "--pitch", "1mm"});
    ASSERT_EQ(o.status, cli::ExitSuccess) << o.err;
    EXPECT_NE(o.out.find("1  failed  C + D >= B + 18"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("2  passed  A + B >= C + 18"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("mm"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("tpi"), std::string::npos) << o.out;
    const Outcome json = run({"check", "40", "45", "60", "80", "--lead=16tpi", "--format=json"});
    EXPECT_NE(json.out.find("\"accuracy\":null"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("{\"test\":1,\"rule\":\"C + D >= B + 18\",\"passed\":true}"),
              std::string::npos)
        << json.out;
}

TEST(Check, MalformedChecksAndRunErrors) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string errStart;
    };
    const std::vector<Case> cases{
        {{"check", "40", "45", "60", "--lead", "16tpi"}, cli::ExitUsage, "vortan check: check:"},
        {{"check", "40", "x", "60", "80", "--lead", "16tpi"}, cli::ExitUsage, "vortan check: B:"},
        {{"check", "40", "45", "60", "80", "--lead", "16tpi", "--pitch", "1"},
         cli::ExitUsage,
         "vortan check: --pitch"},
        {{"check", "40", "45", "60", "80", "--gears", "1 2"},
         cli::ExitUsage,
         "vortan check: --gears"},
        {{"check", "40", "45", "60", "80", "--lead", "0tpi"},
         cli::ExitRunError,
         "error: division by zero\n"},
        {{"check", "40", "45", "60", "80", "--lead", "16tpi", "--pitch", "0mm"},
         cli::ExitRunError,
         "error: division by zero\n"},
    };
    for (const Case& c : cases) {
        const Outcome o = run(c.words);
        EXPECT_EQ(o.status, c.status) << o.err;
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err.substr(0, c.errStart.size()), c.errStart) << o.err;
    }
}

} // namespace
