#include "toolkit/label.h"

#include "toolkit/fonts.h"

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
    // The frame keeps the text clear of the border; it is painted over below
    // so that the border is black and not in the text's colour.
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
    update();
}

void Label::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!border_) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void Label::setSizedToText(bool sized) {
    sizedToText_ = sized;
    setWordWrap(!sized);
    if (sized) {
        adjustSize();
    }
}

} // namespace toolkit
