#include "cli/chart_output.h"

#include "cli/json_text.h"
#include "cli/run_stopped.h"
#include "cli/text_table.h"
#include "cli/train_output.h"
#include "formats/chart_csv.h"
#include "formats/deviation_text.h"
#include "formats/number_text.h"
#include "formats/real_pitch_text.h"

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
        objects.push_back(JsonObject(members));
    }
    return JsonList(objects) + '\n';
}

// The pitch that the train really cuts, in the unit of the row.
std::string realPitchText(const calc::ChartRow& row) {
    return ValueOrStop(formats::RealPitchText(row.best->RealTpi, row.thread.unit)) + " " +
           formats::UnitText(row.thread.unit);
}

std::string tableText(const std::vector<calc::ChartRow>& rows) {
    using Align = TextTable::Align;
    TextTable table({{"thread", Align::Left},
                     {"pitch", Align::Right},
                     {"train", Align::Left},
                     {"deviation", Align::Right},
                     {"real pitch", Align::Right},
                     {"others", Align::Right},
                     {"mark", Align::Left}});
    for (const calc::ChartRow& row : rows) {
        const std::string pitch =
            formats::ShortestText(row.thread.pitch) + " " + formats::UnitText(row.thread.unit);
        if (!row.best) {
            table.addRow({row.thread.designation, pitch, "", "", "", "", MarkText(row.mark)});
            continue;
        }
        table.addRow({row.thread.designation, pitch, TrainText(*row.best),
                      ValueOrStop(formats::DeviationText(row.best->Accuracy,
                                                         row.mark == calc::ChartMark::Exact)),
                      realPitchText(row), std::to_string(row.alternatives), MarkText(row.mark)});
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

std::string ChartText(const std::vector<calc::ChartRow>& rows, OutputFormat format) {
    switch (format) {
    case OutputFormat::Csv:
        return formats::ChartCsv(rows);
    case OutputFormat::Json:
        return jsonText(rows);
    case OutputFormat::Table:
        break;
    }
    return tableText(rows);
}

} // namespace cli
