// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTableWidget>

#include <functional>

namespace ui {

// The selected rows of a table under its headings, the visible columns only,
// as tab-separated text: what Ctrl+C copies.
QString SelectedRowsText(const QTableWidget& table);

// Ctrl+C on the table copies its selected rows; Enter, when `enter` is
// given, calls it with the current row.
void AddTableKeys(QTableWidget& table, std::function<void(int)> enter = {});

} // namespace ui
