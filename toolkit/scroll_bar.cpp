// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/scroll_bar.h"

namespace toolkit {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
    connect(this, &QScrollBar::sliderMoved, this, &ScrollBar::Scroll);
}

} // namespace toolkit
