// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/tab_text.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRegularExpression>

namespace toolkit {

QString TabSeparatedText(const QList<QStringList>& lines) {
    static const QRegularExpression breaks(QStringLiteral("[\\t\\r\\n]+"));
    QString text;
    for (const QStringList& line : lines) {
        QStringList cells;
        for (const QString& cell : line) {
            cells << QString(cell).replace(breaks, QStringLiteral(" "));
        }
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

void CopyText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

} // namespace toolkit
