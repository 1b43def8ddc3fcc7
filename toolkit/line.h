// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QWidget>

namespace toolkit {

// A straight line between two points of its container, given in twips. The
// widget covers just the line's bounding box and takes no input.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, QPoint fromTwips, QPoint toTwips);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint from_; // in pixels, relative to the widget
    QPoint to_;
};

} // namespace toolkit
