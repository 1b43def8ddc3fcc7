// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_panels_area.h"

#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace ui {

ChartPanelsArea::ChartPanelsArea(std::initializer_list<QWidget*> panels, QWidget* parent)
    : QScrollArea(parent) {
    setObjectName(QStringLiteral("chartPanels"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* content = new QWidget(this);
    content->setObjectName(QStringLiteral("chartPanelsContent"));
    content->setAutoFillBackground(false);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* panel : panels) {
        panel->setParent(content);
        layout->addWidget(panel);
    }
    layout->addStretch();
    setWidget(content);
    viewport()->setAutoFillBackground(false);
}

QSize ChartPanelsArea::minimumSizeHint() const {
    // The widest panel and room for the scroll bar; any height, as it scrolls.
    // Asked of the panels themselves: a new text reaches their common
    // layout only later, through the event loop.
    int panelsWidth = 0;
    for (const QWidget* panel : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        panelsWidth = std::max(panelsWidth, panel->minimumSizeHint().width());
    }
    const int width = std::max(panelsWidth, widget()->minimumSizeHint().width()) +
                      verticalScrollBar()->sizeHint().width();
    return {width, QScrollArea::minimumSizeHint().height()};
}

QSize ChartPanelsArea::sizeHint() const {
    const QSize content = widget()->sizeHint();
    return {content.width() + verticalScrollBar()->sizeHint().width(), content.height()};
}

} // namespace ui
