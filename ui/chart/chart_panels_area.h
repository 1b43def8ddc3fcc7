// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

#include <initializer_list>

namespace ui {

// The panels beside the chart's table, one under the other, in a frameless
// area that scrolls up and down when the window is too low for them; never
// sideways: it is as wide as the widest panel needs, and wrapped lines take
// the height they need instead of drawing over each other.
class ChartPanelsArea : public QScrollArea {
public:
    ChartPanelsArea(std::initializer_list<QWidget*> panels, QWidget* parent);

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;
};

} // namespace ui
