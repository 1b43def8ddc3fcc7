#include "cli/check_output.h"

#include "cli/csv_text.h"
#include "cli/json_text.h"
#include "cli/number_text.h"
#include "cli/text_table.h"
#include "cli/train_output.h"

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
    std::vector<std::string> line{ShortestText(t.A),
                                  ShortestText(t.B),
                                  ShortestText(t.C),
                                  ShortestText(t.D),
                                  ShortestText(check.RealTpi),
                                  ShortestText(check.RealPitchMm),
                                  check.Accuracy ? ShortestText(*check.Accuracy) : ""};
    for (int i = 0; i < calc::FitTestCount; ++i) {
        header.push_back("fit_" + std::to_string(i + 1));
        line.push_back(verdict(check.fitPassed[i]));
    }
    return CsvLine(header) + CsvLine(line);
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
    return JsonObject({{"A", ShortestText(t.A)},
                       {"B", ShortestText(t.B)},
                       {"C", ShortestText(t.C)},
                       {"D", ShortestText(t.D)},
                       {"real_tpi", ShortestText(check.RealTpi)},
                       {"real_pitch_mm", ShortestText(check.RealPitchMm)},
                       {"accuracy", check.Accuracy ? ShortestText(*check.Accuracy) : "null"},
                       {"fit_tests", list + "]"}}) +
           '\n';
}

std::string tableText(const calc::ResultSlot& t, const calc::TrainCheck& check) {
    std::string out = "train      A " + ShortestText(t.A) + ", B " + ShortestText(t.B) + ", C " +
                      ShortestText(t.C) + ", D " + ShortestText(t.D) + "\n";
    out += "pitch cut  " + PitchText(check.RealPitchMm) + " mm, " + PitchText(check.RealTpi) +
           " tpi\n";
    if (check.Accuracy) {
        out += "deviation  " + DeviationText(*check.Accuracy) + "\n";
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
