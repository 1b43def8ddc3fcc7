// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_csv.h"

#include "formats/chart_csv.h"

namespace ui {

files::WriteResult SaveChartCsv(const QString& path, const std::vector<calc::ChartRow>& rows) {
    const std::string csv = formats::ChartCsv(rows);
    return files::ReplaceFile(path, QByteArray(csv.data(), static_cast<qsizetype>(csv.size())));
}

QString ChartFileName(const QStringList& words) {
    QString name;
    bool apart = false; // a hyphen is owed before the next letter or digit
    for (const QChar c : words.join(u' ')) {
        if (c.isLetterOrNumber()) {
            if (apart && !name.isEmpty()) {
                name += u'-';
            }
            name += c;
            apart = false;
        } else {
            apart = true;
        }
    }
    return (name.isEmpty() ? QStringLiteral("chart") : name) + QStringLiteral(".csv");
}

} // namespace ui
