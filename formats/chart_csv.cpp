// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/chart_csv.h"

#include "formats/csv_line.h"
#include "formats/number_text.h"
#include "formats/workshop_fields.h"

namespace formats {

std::string UnitText(calc::PitchUnit unit) {
    return unit == calc::PitchUnit::Millimetres ? "mm" : "tpi";
}

std::string ChartCsv(const std::vector<calc::ChartRow>& rows) {
    std::string csv = CsvLine({"designation", "pitch", "unit", "A", "B", "C", "D", "accuracy",
                               "real_tpi", "alternatives", "real_pitch_mm", "deviation_percent",
                               "mark", "fit_length_mm", "dial", "index_teeth"});
    for (const calc::ChartRow& row : rows) {
        std::vector<std::string> fields{row.thread.designation, ShortestText(row.thread.pitch),
                                        UnitText(row.thread.unit)};
        if (row.best && !row.error) {
            const calc::ResultSlot& t = *row.best;
            for (const double value : {t.A, t.B, t.C, t.D, t.Accuracy, t.RealTpi}) {
                fields.push_back(ShortestText(value));
            }
            fields.push_back(std::to_string(row.alternatives));
            fields.push_back(RealPitchMmField(row.answers));
            fields.push_back(DeviationPercentField(t, row.answers.exact));
            fields.push_back(MarkField(row.mark));
            fields.push_back(FitLengthField(row.answers));
            fields.push_back(DialField(row.answers));
            fields.push_back(IndexTeethField(row.answers));
        } else {
            fields.resize(fields.size() + 6);
            fields.push_back("0");
            fields.resize(fields.size() + 2);
            fields.push_back(MarkField(calc::ChartMark::NoneWithinOnePercent));
            fields.resize(fields.size() + 3);
        }
        csv += CsvLine(fields);
    }
    return csv;
}

} // namespace formats
