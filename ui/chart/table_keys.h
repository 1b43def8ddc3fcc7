// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTableWidget>

#include <functional>

namespace ui {

// Where a heading item shown shortened or on two lines keeps its whole text.
inline constexpr int FullHeadingRole = Qt::UserRole;

// The selected rows of a table under its headings (their whole texts), the
// visible columns only, as tab-separated text: what Ctrl+C copies.
QString SelectedRowsText(const QTableWidget& table);

// Ctrl+C on the table copies its selected rows; Enter, when `enter` is
// given, calls it with the current row.
void AddTableKeys(QTableWidget& table, std::function<void(int)> enter = {});

} // namespace ui
