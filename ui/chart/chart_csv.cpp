// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_csv.h"

#include "formats/chart_csv.h"

namespace ui {

files::WriteResult SaveChartCsv(const QString& path, const std::vector<calc::ChartRow>& rows) {
    const std::string csv = formats::ChartCsv(rows);
    return files::ReplaceFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

} // namespace ui
