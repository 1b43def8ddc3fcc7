#include "ui/toolkit/scroll_bar.h"

namespace toolkit {

ScrollBar::ScrollBar(QWidget* parent) : QScrollBar(Qt::Vertical, parent) {
    // Without tracking the value changes when the thumb is released; while it
    // is dragged only sliderMoved reports the position.
    setTracking(false);
    connect(this, &QScrollBar::valueChanged, this, &ScrollBar::Change);
    connect(this, &QScrollBar::sliderMoved, this, &ScrollBar::Scroll);
}

} // namespace toolkit
