// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/check_output.h"

#include "cli/banjo_statement_text.h"
#include "cli/json_text.h"
#include "cli/run_stopped.h"
#include "cli/text_table.h"
#include "cli/workshop_words.h"
#include "formats/csv_line.h"
#include "formats/deviation_text.h"
#include "formats/number_text.h"
#include "formats/real_pitch_text.h"
#include "formats/workshop_fields.h"

namespace cli {

std::string FitRuleText(int test, const calc::FitBounds& bounds) {
    const auto n = [](double x) { return formats::ShortestText(x); };
    switch (test) {
    case 1:
        return "C + D >= B + " + n(bounds.clearance);
    case 2:
        return "A + B >= C + " + n(bounds.clearance);
    case 3:
        return "A + B + C + D >= " + n(bounds.reach) + ", when all four gears are present";
    case 4:
        return "A + B >= " + n(bounds.room) + ", when A and B are present";
    case 5:
        return "C + D >= " + n(bounds.room) + ", when C and D are present";
    case 6:
        return "|A + B - C - D| <= " + n(bounds.reach) + ", when all four gears are present";
    case 7:
        return "C + D <= " + n(bounds.slotEnd.value_or(0)) + ", when C and D are present";
    case 8:
        return "every gear <= " + n(bounds.largestTeeth.value_or(0)) + " teeth";
    default:
        return {};
    }
}

namespace {

const char* verdict(bool passed) {
    return passed ? "passed" : "failed";
}

std::string csvText(const calc::ResultSlot& t, const calc::TrainCheck& check,
                    const BanjoCheck& banjo, const calc::WorkshopAnswers& answers) {
    std::vector<std::string> header{"A", "B", "C", "D", "real_tpi", "real_pitch_mm", "accuracy"};
    std::vector<std::string> line{formats::ShortestText(t.A),
                                  formats::ShortestText(t.B),
                                  formats::ShortestText(t.C),
                                  formats::ShortestText(t.D),
                                  formats::ShortestText(check.RealTpi),
                                  formats::ShortestText(check.RealPitchMm),
                                  check.Accuracy ? formats::ShortestText(*check.Accuracy) : ""};
    for (const calc::BanjoStatement& s : banjo.statements) {
        header.push_back("fit_" + std::to_string(s.test));
        line.push_back(verdict(s.passed));
    }
    header.insert(header.end(), {"fit_length_mm", "dial", "index_teeth"});
    line.insert(line.end(), {formats::FitLengthField(answers), formats::DialField(answers),
                             formats::IndexTeethField(answers)});
    return formats::CsvLine(header) + formats::CsvLine(line);
}

// A workshop field as JSON: a number as it is, "any" as a string, nothing as null.
std::string jsonField(const std::string& field) {
    if (field.empty()) {
        return "null";
    }
    return field == "any" ? JsonString(field) : field;
}

std::string jsonText(const calc::ResultSlot& t, const calc::TrainCheck& check,
                     const BanjoCheck& banjo, const calc::WorkshopAnswers& answers) {
    std::string list = "[";
    std::string statements = "[";
    for (const calc::BanjoStatement& s : banjo.statements) {
        const bool first = s.test == 1;
        list += (first ? "" : ",") +
                JsonObject({{"test", std::to_string(s.test)},
                            {"rule", JsonString(FitRuleText(s.test, banjo.bounds))},
                            {"passed", s.passed ? "true" : "false"}});
        statements += (first ? "" : ",") + JsonString(BanjoStatementText(s));
    }
    return JsonObject(
               {{"A", formats::ShortestText(t.A)},
                {"B", formats::ShortestText(t.B)},
                {"C", formats::ShortestText(t.C)},
                {"D", formats::ShortestText(t.D)},
                {"real_tpi", formats::ShortestText(check.RealTpi)},
                {"real_pitch_mm", formats::ShortestText(check.RealPitchMm)},
                {"accuracy", check.Accuracy ? formats::ShortestText(*check.Accuracy) : "null"},
                {"fit_tests", list + "]"},
                {"statements", statements + "]"},
                {"fit_length_mm", jsonField(formats::FitLengthField(answers))},
                {"dial", jsonField(formats::DialField(answers))},
                {"index_teeth", jsonField(formats::IndexTeethField(answers))}}) +
           '\n';
}

std::string tableText(const calc::ResultSlot& t, const calc::TrainCheck& check,
                      const BanjoCheck& banjo, const CheckAnswers& asked) {
    const bool exact = asked.answers.exact;
    std::string out = "train      A " + formats::ShortestText(t.A) + ", B " +
                      formats::ShortestText(t.B) + ", C " + formats::ShortestText(t.C) + ", D " +
                      formats::ShortestText(t.D) + "\n";
    out += "pitch cut  " +
           ValueOrStop(formats::RealPitchText(check.RealTpi, calc::PitchUnit::Millimetres)) +
           " mm, " +
           ValueOrStop(formats::RealPitchText(check.RealTpi, calc::PitchUnit::ThreadsPerInch)) +
           " tpi\n";
    if (check.Accuracy) {
        out += "deviation  " + ValueOrStop(formats::DeviationText(*check.Accuracy, exact)) + "\n";
        out += "fit        " + FitWords(asked.answers) + "\n";
    }
    if (asked.threading.dial) {
        const std::string advice = DialWords(asked.answers, *asked.threading.dial);
        out += "dial       " + (advice.empty() ? std::string("no advice") : advice) + "\n";
    }
    if (asked.threading.starts > 1) {
        // Without a pitch the top slide's advance is named by the pitch cut.
        const calc::ThreadPitch thread = asked.thread.value_or(calc::ThreadPitch{
            "", check.RealPitchMm / asked.threading.starts, calc::PitchUnit::Millimetres});
        out += "indexing   " + IndexWords(asked.answers, thread, asked.threading.starts) + "\n";
    }
    TextTable tests({{"fit test", TextTable::Align::Right},
                     {"result", TextTable::Align::Left},
                     {"rule", TextTable::Align::Left},
                     {"on this lathe", TextTable::Align::Left}});
    for (const calc::BanjoStatement& s : banjo.statements) {
        tests.addRow({std::to_string(s.test), verdict(s.passed), FitRuleText(s.test, banjo.bounds),
                      BanjoStatementText(s)});
    }
    return out + "\n" + tests.text();
}

} // namespace

std::string CheckText(const calc::ResultSlot& train, const calc::TrainCheck& check,
                      const BanjoCheck& banjo, const CheckAnswers& asked, OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return csvText(train, check, banjo, asked.answers);
    case OutputFormat::Json:
        return jsonText(train, check, banjo, asked.answers);
    case OutputFormat::Table:
        break;
    }
    return tableText(train, check, banjo, asked);
}

} // namespace cli
