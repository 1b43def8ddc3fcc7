#include "cli/check_output.h"

#include "cli/json_text.h"
#include "cli/run_stopped.h"
#include "cli/text_table.h"
#include "formats/csv_line.h"
#include "formats/deviation_text.h"
#include "formats/number_text.h"
#include "formats/real_pitch_text.h"

namespace cli {

const std::array<const char*, calc::FitTestCount> kFitRules{
    "C + D >= B + 18",
    "A + B >= C + 18",
    "A + B + C + D >= 140, when all four gears are present",
    "A + B >= 69, when A and B are present",
    "C + D >= 69, when C and D are present",
};

namespace {

const char* verdict(bool passed) {
    return passed ? "passed" : "failed";
}

std::string csvText(const calc::ResultSlot& t, const calc::TrainCheck& check) {
    std::vector<std::string> header{"A", "B", "C", "D", "real_tpi", "real_pitch_mm", "accuracy"};
    std::vector<std::string> line{formats::ShortestText(t.A),
                                  formats::ShortestText(t.B),
                                  formats::ShortestText(t.C),
                                  formats::ShortestText(t.D),
                                  formats::ShortestText(check.RealTpi),
                                  formats::ShortestText(check.RealPitchMm),
                                  check.Accuracy ? formats::ShortestText(*check.Accuracy) : ""};
    for (int i = 0; i < calc::FitTestCount; ++i) {
        header.push_back("fit_" + std::to_string(i + 1));
        line.push_back(verdict(check.fitPassed[i]));
    }
    return formats::CsvLine(header) + formats::CsvLine(line);
}

std::string jsonText(const calc::ResultSlot& t, const calc::TrainCheck& check) {
    std::vector<std::string> tests;
    for (int i = 0; i < calc::FitTestCount; ++i) {
        tests.push_back(JsonObject({{"test", std::to_string(i + 1)},
                                    {"rule", JsonString(kFitRules[i])},
                                    {"passed", check.fitPassed[i] ? "true" : "false"}}));
    }
    std::string list = "[";
    for (std::size_t i = 0; i < tests.size(); ++i) {
        list += (i == 0 ? "" : ",") + tests[i];
    }
    return JsonObject(
               {{"A", formats::ShortestText(t.A)},
                {"B", formats::ShortestText(t.B)},
                {"C", formats::ShortestText(t.C)},
                {"D", formats::ShortestText(t.D)},
                {"real_tpi", formats::ShortestText(check.RealTpi)},
                {"real_pitch_mm", formats::ShortestText(check.RealPitchMm)},
                {"accuracy", check.Accuracy ? formats::ShortestText(*check.Accuracy) : "null"},
                {"fit_tests", list + "]"}}) +
           '\n';
}

std::string tableText(const calc::ResultSlot& t, const calc::TrainCheck& check) {
    std::string out = "train      A " + formats::ShortestText(t.A) + ", B " +
                      formats::ShortestText(t.B) + ", C " + formats::ShortestText(t.C) + ", D " +
                      formats::ShortestText(t.D) + "\n";
    out += "pitch cut  " +
           ValueOrStop(formats::RealPitchText(check.RealTpi, calc::PitchUnit::Millimetres)) +
           " mm, " +
           ValueOrStop(formats::RealPitchText(check.RealTpi, calc::PitchUnit::ThreadsPerInch)) +
           " tpi\n";
    if (check.Accuracy) {
        out += "deviation  " + ValueOrStop(formats::DeviationText(*check.Accuracy)) + "\n";
    }
    TextTable tests({{"fit test", TextTable::Align::Right},
                     {"result", TextTable::Align::Left},
                     {"rule", TextTable::Align::Left}});
    for (int i = 0; i < calc::FitTestCount; ++i) {
        tests.addRow({std::to_string(i + 1), verdict(check.fitPassed[i]), kFitRules[i]});
    }
    return out + "\n" + tests.text();
}

} // namespace

std::string CheckText(const calc::ResultSlot& train, const calc::TrainCheck& check,
                      OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return csvText(train, check);
    case OutputFormat::Json:
        return jsonText(train, check);
    case OutputFormat::Table:
        break;
    }
    return tableText(train, check);
}

} // namespace cli
