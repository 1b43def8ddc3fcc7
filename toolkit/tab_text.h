// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace toolkit {

// Lines of cells as spreadsheets paste them: cells apart by a tab, each line
// ended by a line feed. A tab or line break inside a cell becomes a space, so
// that every cell stays in its column.
QString TabSeparatedText(const QList<QStringList>& lines);

// Puts the text on the desktop's clipboard.
void CopyText(const QString& text);

} // namespace toolkit
