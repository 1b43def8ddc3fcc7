// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/line.h"

#include "toolkit/pixel_grid.h"
#include "toolkit/twips.h"

#include <QPainter>
#include <algorithm>

namespace toolkit {

Line::Line(QWidget* parent, QPoint fromTwips, QPoint toTwips) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    const QPoint a = twipsPoint(fromTwips.x(), fromTwips.y());
    const QPoint b = twipsPoint(toTwips.x(), toTwips.y());
    const QPoint topLeft(std::min(a.x(), b.x()), std::min(a.y(), b.y()));
    setGeometry(QRect(topLeft, QSize(std::abs(a.x() - b.x()) + 1, std::abs(a.y() - b.y()) + 1)));
    from_ = a - topLeft;
    to_ = b - topLeft;
}

void Line::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    drawStroke(painter, from_, to_);
}

} // namespace toolkit
