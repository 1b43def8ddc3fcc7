// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/train_output.h"

#include "cli/json_text.h"
#include "cli/run_stopped.h"
#include "cli/text_table.h"
#include "formats/csv_line.h"
#include "formats/deviation_text.h"
#include "formats/number_text.h"
#include "formats/real_pitch_text.h"

namespace cli {
namespace {

std::string csvText(const std::vector<calc::ResultSlot>& trains) {
    std::string out = formats::CsvLine({"A", "B", "C", "D", "accuracy", "real_tpi"});
    for (const calc::ResultSlot& t : trains) {
        out +=
            formats::CsvLine({formats::ShortestText(t.A), formats::ShortestText(t.B),
                              formats::ShortestText(t.C), formats::ShortestText(t.D),
                              formats::ShortestText(t.Accuracy), formats::ShortestText(t.RealTpi)});
    }
    return out;
}

std::string jsonText(const std::vector<calc::ResultSlot>& trains) {
    std::vector<std::string> objects;
    for (const calc::ResultSlot& t : trains) {
        objects.push_back(JsonObject({{"A", formats::ShortestText(t.A)},
                                      {"B", formats::ShortestText(t.B)},
                                      {"C", formats::ShortestText(t.C)},
                                      {"D", formats::ShortestText(t.D)},
                                      {"accuracy", formats::ShortestText(t.Accuracy)},
                                      {"real_tpi", formats::ShortestText(t.RealTpi)}}));
    }
    return JsonList(objects) + '\n';
}

std::string tableText(const std::vector<calc::ResultSlot>& trains,
                      const std::function<bool(const calc::ResultSlot&)>& isExact) {
    using Align = TextTable::Align;
    TextTable table({{"#", Align::Right},
                     {"A", Align::Right},
                     {"B", Align::Right},
                     {"C", Align::Right},
                     {"D", Align::Right},
                     {"deviation", Align::Right},
                     {"real tpi", Align::Right},
                     {"real mm", Align::Right}});
    for (std::size_t i = 0; i < trains.size(); ++i) {
        const calc::ResultSlot& t = trains[i];
        table.addRow(
            {std::to_string(i + 1), formats::ShortestText(t.A), formats::ShortestText(t.B),
             formats::ShortestText(t.C), formats::ShortestText(t.D),
             ValueOrStop(formats::DeviationText(t.Accuracy, isExact(t))),
             ValueOrStop(formats::RealPitchText(t.RealTpi, calc::PitchUnit::ThreadsPerInch)),
             ValueOrStop(formats::RealPitchText(t.RealTpi, calc::PitchUnit::Millimetres))});
    }
    std::string out = table.text();
    if (trains.empty()) {
        out += "no train within 1 % of this pitch\n";
    }
    return out;
}

} // namespace

std::string TrainsText(const std::vector<calc::ResultSlot>& trains,
                       const std::function<bool(const calc::ResultSlot&)>& isExact,
                       OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return csvText(trains);
    case OutputFormat::Json:
        return jsonText(trains);
    case OutputFormat::Table:
        break;
    }
    return tableText(trains, isExact);
}

} // namespace cli
