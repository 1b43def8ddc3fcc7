// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/frame.h"

#include "toolkit/pixel_grid.h"

#include <QPainter>

namespace toolkit {

Frame::Frame(QWidget* parent, bool border) : QFrame(parent), border_(border) {
    setFrameShape(QFrame::NoFrame);
}

void Frame::paintEvent(QPaintEvent*) {
    if (border_) {
        QPainter painter(this);
        drawOutline(painter, rect());
    }
}

} // namespace toolkit
