// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/elided_label.h"

#include <QPainter>
#include <QStyle>

namespace ui {

namespace {
// Width asked for at most; a longer text is cut where the layout has no room.
constexpr int LargestHintWidth = 600;
} // namespace

QSize ElidedLabel::sizeHint() const {
    QSize size = QLabel::sizeHint();
    size.setWidth(std::min(size.width(), LargestHintWidth));
    return size;
}

QSize ElidedLabel::minimumSizeHint() const {
    QSize size = QLabel::minimumSizeHint();
    size.setWidth(std::min(size.width(), fontMetrics().horizontalAdvance(QStringLiteral("..."))));
    return size;
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(),
                          shown, foregroundRole());
}

} // namespace ui
