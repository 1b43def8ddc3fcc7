// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_headings.h"

#include "ui/chart/chart_rows.h"
#include "ui/chart/table_keys.h"

#include <QStringList>

namespace ui {

namespace {

// Whether the shown heading says the whole one, line breaks aside: a word
// broken after a hyphen of its own ("Menet-" "emelkedés") or at a space.
bool sameWords(const QString& shown, const QString& whole) {
    QString unbroken = shown;
    unbroken.replace(QStringLiteral("-\n"), QString());
    QString spaced = shown;
    spaced.replace(u'\n', u' ');
    return unbroken.replace(u'\n', u' ') == whole || spaced == whole;
}

} // namespace

void ShowChartHeadings(QTableWidget& table, const ChartTexts& texts) {
    static_assert(std::tuple_size_v<decltype(ChartTexts::tableHeadings)> == ChartColumnCount);
    const ChartRowTexts whole = ColumnHeadings(texts);
    QStringList marks;
    for (std::size_t i = 0; i < texts.marks.size(); ++i) {
        marks << texts.marks[i] + QStringLiteral(": ") + texts.markTips[i];
    }
    const QString explained[ChartColumnCount] = {
        {}, {}, {}, texts.deviationTip, {}, texts.othersTip, marks.join(u'\n'), {}, {}, {}};
    for (int c = 0; c < ChartColumnCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        auto* item = new QTableWidgetItem(texts.tableHeadings[i]);
        item->setData(FullHeadingRole, whole[i]);
        QString tip = explained[c];
        if (!sameWords(texts.tableHeadings[i], whole[i])) {
            tip = tip.isEmpty() ? whole[i] : whole[i] + u'\n' + tip;
        }
        item->setToolTip(tip);
        table.setHorizontalHeaderItem(c, item);
    }
}

} // namespace ui
