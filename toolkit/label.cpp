// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/label.h"

#include "toolkit/fonts.h"
#include "toolkit/pixel_grid.h"

#include <QFontMetricsF>
#include <QPainter>

namespace toolkit {

Label::Label(QWidget* parent) : QLabel(parent) {
    setFont(designFont());
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setCaption(const QString& caption) {
    if (caption == text()) {
        return;
    }
    setText(caption);
    if (sizedToText_) {
        adjustSize();
    }
    emit Change();
}

void Label::setBorder(bool border) {
    border_ = border;
    // The border takes one pixel inside the label; the text stays clear of it.
    const int inset = border ? 1 : 0;
    setContentsMargins(inset, inset, inset, inset);
    update();
}

void Label::setSizedToText(bool sized) {
    sizedToText_ = sized;
    setWordWrap(!sized);
    if (sized) {
        adjustSize();
    }
}

QRect Label::textRoom() const {
    return contentsRect();
}

CaptionLayout Label::layoutCaption() const {
    const QSize room = textRoom().size();
    return wordWrap() ? wrapCaption(text(), font(), room) : singleLineCaption(text(), font(), room);
}

void Label::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect room = textRoom();
    const CaptionLayout layout = layoutCaption();
    const QFontMetricsF metrics(layout.font);
    painter.setFont(layout.font);
    painter.setPen(palette().color(QPalette::WindowText));
    qreal baseline = room.top() + metrics.ascent();
    for (const QString& line : layout.lines) {
        qreal left = room.left();
        if (alignment() & Qt::AlignHCenter) {
            left += (room.width() - metrics.horizontalAdvance(line)) / 2;
        }
        painter.drawText(QPointF(left, baseline), line);
        baseline += layout.lineStep;
    }
    if (border_) {
        drawOutline(painter, rect());
    }
}

} // namespace toolkit
