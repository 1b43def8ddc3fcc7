// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollBar>

namespace toolkit {

// A vertical scroll bar. `Change` fires synchronously on every change of the
// value: arrow, trough, keyboard, the thumb, or the program (setValue, or a
// smaller maximum pulling the value down). `Scroll` fires while the thumb is
// dragged, just before the value follows it. A dotted frame around the bar
// shows that it has the keyboard focus.
class ScrollBar : public QScrollBar {
    Q_OBJECT
public:
    explicit ScrollBar(QWidget* parent = nullptr);

    // Where the thumb stands: the value, or while the thumb is dragged, the
    // position it is dragged to. Handlers of both events read this.
    int position() const { return sliderPosition(); }

signals:
    void Change();
    void Scroll();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace toolkit
