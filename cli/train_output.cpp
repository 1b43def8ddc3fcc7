#include "cli/train_output.h"

#include "calc/unit_conversion.h"
#include "cli/csv_text.h"
#include "cli/json_text.h"
#include "cli/number_text.h"
#include "cli/run_stopped.h"
#include "cli/text_table.h"

namespace cli {
namespace {

std::string csvText(const std::vector<calc::ResultSlot>& trains) {
    std::string out = CsvLine({"A", "B", "C", "D", "accuracy", "real_tpi"});
    for (const calc::ResultSlot& t : trains) {
        out += CsvLine({ShortestText(t.A), ShortestText(t.B), ShortestText(t.C), ShortestText(t.D),
                        ShortestText(t.Accuracy), ShortestText(t.RealTpi)});
    }
    return out;
}

std::string jsonText(const std::vector<calc::ResultSlot>& trains) {
    std::vector<std::string> objects;
    for (const calc::ResultSlot& t : trains) {
        objects.push_back(JsonObject({{"A", ShortestText(t.A)},
                                      {"B", ShortestText(t.B)},
                                      {"C", ShortestText(t.C)},
                                      {"D", ShortestText(t.D)},
                                      {"accuracy", ShortestText(t.Accuracy)},
                                      {"real_tpi", ShortestText(t.RealTpi)}}));
    }
    return JsonList(objects) + '\n';
}

std::string tableText(const std::vector<calc::ResultSlot>& trains) {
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
        table.addRow({std::to_string(i + 1), ShortestText(t.A), ShortestText(t.B),
                      ShortestText(t.C), ShortestText(t.D), DeviationText(t.Accuracy),
                      PitchText(t.RealTpi),
                      PitchText(ValueOrStop(calc::RealPitchMillimetres(t.RealTpi)))});
    }
    std::string out = table.text();
    if (trains.empty()) {
        out += "no train within 1 % of this pitch\n";
    }
    return out;
}

} // namespace

std::string DeviationText(double accuracy) {
    std::string text = FixedText((1 - accuracy) * 100, 5);
    if (text.find_first_not_of("-0.") == std::string::npos) {
        text = FixedText(0, 5); // no sign on a deviation that shows as zero
    }
    return text + "%";
}

std::string PitchText(double value) {
    return FixedText(value, 5);
}

std::string TrainsText(const std::vector<calc::ResultSlot>& trains, OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return csvText(trains);
    case OutputFormat::Json:
        return jsonText(trains);
    case OutputFormat::Table:
        break;
    }
    return tableText(trains);
}

} // namespace cli
