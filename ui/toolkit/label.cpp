#include "ui/toolkit/label.h"

#include "ui/toolkit/fonts.h"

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
    setFrameShape(border ? QFrame::Box : QFrame::NoFrame);
    setLineWidth(1);
}

void Label::setSizedToText(bool sized) {
    sizedToText_ = sized;
    setWordWrap(!sized);
    if (sized) {
        adjustSize();
    }
}

} // namespace toolkit
