// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/shape.h"

#include "toolkit/pixel_grid.h"

#include <QPainter>

namespace toolkit {

Shape::Shape(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setFill(std::optional<QColor> fill) {
    fill_ = fill;
    update();
}

void Shape::setBorder(int width, bool dotted) {
    borderWidth_ = width;
    dotted_ = dotted;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (fill_) {
        painter.fillRect(rect(), *fill_);
    }
    if (borderWidth_ <= 0) {
        return;
    }
    drawOutline(painter, rect(), borderWidth_, dotted_ ? Dashes::Dotted : Dashes::Solid);
}

} // namespace toolkit
