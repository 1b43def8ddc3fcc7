#include "ui/chart/chart_csv.h"

#include <charconv>

namespace ui {

namespace {

std::string shortest(double value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    return std::string(text, written.ptr);
}

std::string field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        return text;
    }
    std::string quoted = "\"";
    for (const char c : text) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace

std::string ChartCsv(const std::vector<calc::ChartRow>& rows) {
    std::string csv = "designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives\r\n";
    for (const calc::ChartRow& row : rows) {
        csv += field(row.thread.designation) + ',' + shortest(row.thread.pitch) + ',' +
               (row.thread.unit == calc::PitchUnit::Millimetres ? "mm" : "tpi");
        if (row.best && !row.error) {
            const calc::ResultSlot& t = *row.best;
            for (const double value : {t.A, t.B, t.C, t.D, t.Accuracy, t.RealTpi}) {
                csv += ',' + shortest(value);
            }
            csv += ',' + std::to_string(row.alternatives);
        } else {
            csv += ",,,,,,,";
        }
        csv += "\r\n";
    }
    return csv;
}

files::WriteResult SaveChartCsv(const QString& path, const std::vector<calc::ChartRow>& rows) {
    const std::string csv = ChartCsv(rows);
    return files::ReplaceFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

} // namespace ui
