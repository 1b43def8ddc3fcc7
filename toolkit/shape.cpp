#include "toolkit/shape.h"

#include <QPainter>
#include <QPen>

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
    QPen pen(Qt::black, borderWidth_, dotted_ ? Qt::DotLine : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    const qreal inset = borderWidth_ / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

} // namespace toolkit
