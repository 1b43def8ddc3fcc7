// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPainter>
#include <QPoint>
#include <QRect>

// Lines and borders drawn on whole device pixels, so that they stay whole and
// sharp at any scale factor: a one-pixel line of the design is at least one
// device pixel wide and lies on the pixels that the widget's clip holds. On a
// printer or a recorded picture, a device pixel is a pixel of the design.
// Every line, frame, shape outline and label border of the program is drawn
// here, in black.
namespace toolkit {

enum class Dashes { Solid, Dotted };

// The outline of `rect` (in the painter's coordinates), `width` design pixels
// wide, drawn inside the rectangle.
void drawOutline(QPainter& painter, const QRect& rect, int width = 1,
                 Dashes dashes = Dashes::Solid);

// A one-pixel line between the pixels `from` and `to` (in the painter's
// coordinates), both ends included.
void drawStroke(QPainter& painter, QPoint from, QPoint to);

} // namespace toolkit
