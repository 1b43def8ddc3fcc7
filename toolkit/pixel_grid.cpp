// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/pixel_grid.h"

#include <QPaintEngine>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

const QColor Ink = Qt::black;

// Draws in device pixels for the length of its life: the painter's origin is
// the device's, one unit one device pixel.
class DevicePixels {
public:
    explicit DevicePixels(QPainter& painter)
        : painter_(painter), toDevice_(painter.deviceTransform()) {
        painter_.save();
        painter_.setRenderHint(QPainter::Antialiasing, false);
        painter_.setWorldTransform(toDevice_.inverted() * painter_.worldTransform());
    }
    ~DevicePixels() { painter_.restore(); }
    DevicePixels(const DevicePixels&) = delete;
    DevicePixels& operator=(const DevicePixels&) = delete;

    // Device pixels per design pixel.
    qreal scale() const { return std::hypot(toDevice_.m11(), toDevice_.m12()); }
    int pixels(int designPixels) const { return std::max(1, qRound(designPixels * scale())); }
    // A rectangle on the device grid, rounded the way a widget's clip is: each
    // edge to the nearest pixel boundary.
    QRect snapped(const QRect& rect) const {
        const QRectF device = toDevice_.mapRect(QRectF(rect));
        return QRect(QPoint(qRound(device.left()), qRound(device.top())),
                     QPoint(qRound(device.right()) - 1, qRound(device.bottom()) - 1));
    }
    // The device pixel under the centre of a design pixel.
    QPoint pixel(QPoint point) const {
        const QPointF device = toDevice_.map(QPointF(point) + QPointF(0.5, 0.5));
        return QPoint(int(std::floor(device.x())), int(std::floor(device.y())));
    }
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
    QTransform toDevice_;
};

// A screen's pixels are snapped to; a printer or a recorded picture has no
// pixels worth the name, and a design pixel is drawn as it is.
// The engine tells: a widget rendered into a picture still names the widget
// as the painter's device.
bool onScreen(const QPainter& painter) {
    switch (painter.paintEngine()->type()) {
    case QPaintEngine::Picture:
    case QPaintEngine::Pdf:
    case QPaintEngine::MacPrinter:
    case QPaintEngine::SVG:
        return false;
    default:
        return true;
    }
}

void fillRun(QPainter& painter, const QRect& run, int thickness, Dashes dashes, bool across) {
    if (dashes == Dashes::Solid) {
        painter.fillRect(run, Ink);
        return;
    }
    // Dots as long as the line is thick, a gap of the same length between them.
    const int length = across ? run.width() : run.height();
    for (int at = 0; at < length; at += 2 * thickness) {
        const int dot = std::min(thickness, length - at);
        painter.fillRect(across ? QRect(run.x() + at, run.y(), dot, run.height())
                                : QRect(run.x(), run.y() + at, run.width(), dot),
                         Ink);
    }
}

// The outline of `box`, `w` units thick, inside it.
void outline(QPainter& p, const QRect& box, int w, Dashes dashes) {
    fillRun(p, QRect(box.left(), box.top(), box.width(), w), w, dashes, true);
    fillRun(p, QRect(box.left(), box.bottom() - w + 1, box.width(), w), w, dashes, true);
    fillRun(p, QRect(box.left(), box.top(), w, box.height()), w, dashes, false);
    fillRun(p, QRect(box.right() - w + 1, box.top(), w, box.height()), w, dashes, false);
}

// A line `w` units thick: straight along the grid, the pixels of `box`; else
// from `from` to `to`, with a cosmetic pen on a screen's pixels.
void stroke(QPainter& p, const QRect& box, QPointF from, QPointF to, int w, bool cosmetic) {
    if (from.x() == to.x() || from.y() == to.y()) {
        p.fillRect(QRect(box.topLeft(), QSize(std::max(box.width(), w), std::max(box.height(), w))),
                   Ink);
        return;
    }
    QPen pen(Ink, w);
    pen.setCosmetic(cosmetic);
    pen.setCapStyle(Qt::SquareCap);
    p.setPen(pen);
    p.drawLine(from, to);
}

} // namespace

void drawOutline(QPainter& painter, const QRect& rect, int width, Dashes dashes) {
    if (!onScreen(painter)) {
        outline(painter, rect, std::min({width, rect.width(), rect.height()}), dashes);
        return;
    }
    DevicePixels device(painter);
    const QRect box = device.snapped(rect);
    if (!box.isEmpty()) {
        outline(device.painter(), box, std::min({device.pixels(width), box.width(), box.height()}),
                dashes);
    }
}

void drawStroke(QPainter& painter, QPoint from, QPoint to) {
    if (!onScreen(painter)) {
        stroke(painter, QRect(from, to).normalized(), QPointF(from) + QPointF(0.5, 0.5),
               QPointF(to) + QPointF(0.5, 0.5), 1, false);
        return;
    }
    DevicePixels device(painter);
    stroke(device.painter(), device.snapped(QRect(from, to).normalized()), device.pixel(from),
           device.pixel(to), device.pixels(1), true);
}

} // namespace toolkit
