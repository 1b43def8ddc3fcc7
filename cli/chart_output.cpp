// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/chart_output.h"

#include "cli/json_text.h"
#include "cli/run_stopped.h"
#include "cli/text_table.h"
#include "cli/train_output.h"
#include "cli/workshop_words.h"
#include "formats/chart_csv.h"
#include "formats/deviation_text.h"
#include "formats/number_text.h"
#include "formats/real_pitch_text.h"
#include "formats/workshop_fields.h"

namespace cli {
namespace {

// The six fields of the row's train, as shortest texts; `none` when it has none.
std::vector<std::string> trainFields(const calc::ChartRow& row, const std::string& none) {
    if (!row.best) {
        return std::vector<std::string>(6, none);
    }
    const calc::ResultSlot& t = *row.best;
    return {formats::ShortestText(t.A),        formats::ShortestText(t.B),
            formats::ShortestText(t.C),        formats::ShortestText(t.D),
            formats::ShortestText(t.Accuracy), formats::ShortestText(t.RealTpi)};
}

// A field of workshop_fields.h as JSON: a number as it is, a word as a
// string, nothing as null.
std::string jsonField(const std::string& field, bool word) {
    if (field.empty()) {
        return "null";
    }
    return word ? JsonString(field) : field;
}

// real_pitch_mm ... index_teeth, named as the CSV's columns.
std::vector<std::pair<std::string, std::string>> workshopMembers(const calc::ChartRow& row) {
    const bool train = row.best && !row.error;
    const std::string fit = train ? formats::FitLengthField(row.answers) : "";
    const std::string dial = train ? formats::DialField(row.answers) : "";
    return {
        {"real_pitch_mm", jsonField(train ? formats::RealPitchMmField(row.answers) : "", false)},
        {"deviation_percent",
         jsonField(train ? formats::DeviationPercentField(*row.best, row.answers.exact) : "",
                   false)},
        {"mark", JsonString(formats::MarkField(row.mark))},
        {"fit_length_mm", jsonField(fit, fit == "any")},
        {"dial", jsonField(dial, dial == "any")},
        {"index_teeth", jsonField(train ? formats::IndexTeethField(row.answers) : "", false)},
    };
}

std::string jsonText(const std::vector<calc::ChartRow>& rows) {
    static const char* const trainKeys[] = {"A", "B", "C", "D", "accuracy", "real_tpi"};
    std::vector<std::string> objects;
    for (const calc::ChartRow& row : rows) {
        std::vector<std::pair<std::string, std::string>> members{
            {"designation", JsonString(row.thread.designation)},
            {"pitch", formats::ShortestText(row.thread.pitch)},
            {"unit", JsonString(formats::UnitText(row.thread.unit))}};
        const std::vector<std::string> train = trainFields(row, "null");
        for (std::size_t i = 0; i < train.size(); ++i) {
            members.emplace_back(trainKeys[i], train[i]);
        }
        members.emplace_back("alternatives", std::to_string(row.alternatives));
        for (auto& member : workshopMembers(row)) {
            members.push_back(std::move(member));
        }
        objects.push_back(JsonObject(members));
    }
    return JsonList(objects) + '\n';
}

// The pitch that the train really cuts, in the unit of the row.
std::string realPitchText(const calc::ChartRow& row) {
    return ValueOrStop(formats::RealPitchText(row.best->RealTpi, row.thread.unit)) + " " +
           formats::UnitText(row.thread.unit);
}

// The table's columns; the dial's only with a dial, the indexing only with
// more than one start.
std::string tableText(const std::vector<calc::ChartRow>& rows, const calc::Threading& threading) {
    using Align = TextTable::Align;
    std::vector<TextTable::Column> columns{
        {"thread", Align::Left},     {"pitch", Align::Right},      {"train", Align::Left},
        {"deviation", Align::Right}, {"real pitch", Align::Right}, {"others", Align::Right},
        {"mark", Align::Left},       {"fit", Align::Left}};
    if (threading.dial) {
        columns.push_back({"dial", Align::Left});
    }
    if (threading.starts > 1) {
        columns.push_back({"indexing", Align::Left});
    }
    TextTable table(columns);
    for (const calc::ChartRow& row : rows) {
        const std::string pitch =
            formats::ShortestText(row.thread.pitch) + " " + formats::UnitText(row.thread.unit);
        std::vector<std::string> cells{row.thread.designation, pitch};
        if (!row.best) {
            cells.insert(cells.end(), {"", "", "", "", MarkText(row.mark), ""});
        } else {
            cells.insert(cells.end(), {TrainText(*row.best),
                                       ValueOrStop(formats::DeviationText(
                                           row.best->Accuracy, row.mark == calc::ChartMark::Exact)),
                                       realPitchText(row), std::to_string(row.alternatives),
                                       MarkText(row.mark), FitWords(row.answers)});
        }
        if (threading.dial) {
            cells.push_back(row.best ? DialWords(row.answers, *threading.dial) : "");
        }
        if (threading.starts > 1) {
            cells.push_back(row.best ? IndexWords(row.answers, row.thread, threading.starts) : "");
        }
        table.addRow(cells);
    }
    return table.text();
}

} // namespace

std::string MarkText(calc::ChartMark mark) {
    switch (mark) {
    case calc::ChartMark::Exact:
        return "exact";
    case calc::ChartMark::WithinTenthPercent:
        return "within 0.1 %";
    case calc::ChartMark::WithinOnePercent:
        return "within 1 %";
    case calc::ChartMark::NoneWithinOnePercent:
        break;
    }
    return "none within 1 %";
}

std::string TrainText(const calc::ResultSlot& train) {
    if (train.B == 0 && train.C == 0) {
        return formats::ShortestText(train.A) + "-any-" + formats::ShortestText(train.D);
    }
    return formats::ShortestText(train.A) + "-" + formats::ShortestText(train.B) + "-" +
           formats::ShortestText(train.C) + "-" + formats::ShortestText(train.D);
}

std::string ChartText(const std::vector<calc::ChartRow>& rows, OutputFormat format,
                      const calc::Threading& threading) {
    switch (format) {
    case OutputFormat::Csv:
        return formats::ChartCsv(rows);
    case OutputFormat::Json:
        return jsonText(rows);
    case OutputFormat::Table:
        break;
    }
    return tableText(rows, threading);
}

} // namespace cli
