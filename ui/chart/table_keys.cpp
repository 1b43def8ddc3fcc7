// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/table_keys.h"

#include "toolkit/tab_text.h"

#include <QKeyEvent>

#include <set>

namespace ui {

namespace {

class TableKeys : public QObject {
public:
    TableKeys(QTableWidget& table, std::function<void(int)> enter)
        : QObject(&table), table_(table), enter_(std::move(enter)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Copy)) {
            toolkit::CopyText(SelectedRowsText(table_));
            return true;
        }
        const bool enterKey = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (enter_ && enterKey && key->modifiers() == Qt::NoModifier && table_.currentRow() >= 0) {
            enter_(table_.currentRow());
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTableWidget& table_;
    std::function<void(int)> enter_;
};

} // namespace

QString SelectedRowsText(const QTableWidget& table) {
    std::set<int> rows;
    for (const QModelIndex& index : table.selectionModel()->selectedIndexes()) {
        rows.insert(index.row());
    }
    QList<QStringList> lines;
    QStringList headings;
    for (int c = 0; c < table.columnCount(); ++c) {
        if (!table.isColumnHidden(c)) {
            const QTableWidgetItem* heading = table.horizontalHeaderItem(c);
            const QVariant whole = heading ? heading->data(FullHeadingRole) : QVariant();
            headings << (whole.isValid() ? whole.toString()
                         : heading       ? heading->text()
                                         : QString());
        }
    }
    lines << headings;
    for (const int r : rows) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c) {
            if (!table.isColumnHidden(c)) {
                const QTableWidgetItem* item = table.item(r, c);
                cells << (item ? item->text() : QString());
            }
        }
        lines << cells;
    }
    return toolkit::TabSeparatedText(lines);
}

void AddTableKeys(QTableWidget& table, std::function<void(int)> enter) {
    table.installEventFilter(new TableKeys(table, std::move(enter)));
}

} // namespace ui
