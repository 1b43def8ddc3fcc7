// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scroll_bar.h"

#include "toolkit/pixel_grid.h"

#include <QPainter>

namespace toolkit {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
    connect(this, &QScrollBar::sliderMoved, this, &ScrollBar::Scroll);
}

void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    // The platform's bar shows no sign of the keyboard focus: a dotted frame
    // around the whole bar does, as around a focused button's caption.
    if (hasFocus()) {
        QPainter painter(this);
        drawOutline(painter, rect(), 1, Dashes::Dotted);
    }
}

} // namespace toolkit
