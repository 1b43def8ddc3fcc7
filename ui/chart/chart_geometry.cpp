// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_geometry.h"

#include "settings/preferences.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QWidget>

#include <algorithm>

namespace ui {

namespace {

// Moves `place` by as little as it takes to lie within `room` where it fits,
// its top left corner kept inside otherwise (the title bar stays reachable).
QRect movedInto(QRect place, QRect room) {
    const int left =
        std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width()));
    const int top = std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height()));
    place.moveTo(left, top);
    return place;
}

} // namespace

QRect ChartPlacement(QSize minimum, QRect near, QRect available) {
    const QRect room = available.marginsRemoved(ChartFrameAllowance);
    const QSize size = ChartDesignSize.boundedTo(room.size()).expandedTo(minimum);
    QRect place(QPoint(), size);
    place.moveCenter(near.center());
    return movedInto(place, room);
}

bool RestoreChartGeometry(QWidget& window, QSplitter& splitter, const QWidget& mainWindow,
                          const settings::Preferences& preferences) {
    const QByteArray geometry =
        preferences.value(settings::preference::ChartGeometry, QByteArray()).toByteArray();
    const QByteArray splitterState =
        preferences.value(settings::preference::ChartSplitter, QByteArray()).toByteArray();
    if (!splitterState.isEmpty()) {
        splitter.restoreState(splitterState);
    }
    // restoreGeometry brings a window that would be off every screen back onto one.
    if (!geometry.isEmpty() && window.restoreGeometry(geometry)) {
        return true;
    }
    QScreen* screen = mainWindow.screen() ? mainWindow.screen() : QGuiApplication::primaryScreen();
    window.setGeometry(ChartPlacement(window.minimumSizeHint(), mainWindow.frameGeometry(),
                                      screen->availableGeometry()));
    return false;
}

void RememberChartGeometry(const QWidget& window, const QSplitter& splitter,
                           settings::Preferences& preferences) {
    preferences.setValue(settings::preference::ChartGeometry, window.saveGeometry());
    preferences.setValue(settings::preference::ChartSplitter, splitter.saveState());
}

void GiveTableItsWidth(QWidget& window, QSplitter& splitter, const QTableView& table) {
    const QList<int> sizes = splitter.sizes();
    const int total = sizes.value(0) + sizes.value(1);
    if (sizes.size() != 2 || total <= 0) {
        return;
    }
    // The columns' widths as their contents ask, which the header may not have taken yet.
    const QHeaderView& header = *table.horizontalHeader();
    const QAbstractItemView& view = table;
    int needed = 2 * table.frameWidth() + table.verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < header.count(); ++c) {
        if (!header.isSectionHidden(c)) {
            needed += std::max(view.sizeHintForColumn(c), header.sectionSizeHint(c));
        }
    }
    // New texts on the right reach the layouts' kept sizes only through the
    // event loop: they are measured afresh.
    for (QLayout* layout : splitter.widget(1)->findChildren<QLayout*>()) {
        layout->invalidate();
    }
    const int rightMinimum = splitter.widget(1)->minimumSizeHint().width();
    // A wider window where the screen has room for it.
    const int missing = needed - (total - rightMinimum);
    QScreen* screen = window.screen();
    if (missing > 0 && screen) {
        const QRect room = screen->availableGeometry().marginsRemoved(ChartFrameAllowance);
        const int width = std::min(window.width() + missing, room.width());
        if (width > window.width()) {
            window.setGeometry(movedInto(QRect(window.pos(), QSize(width, window.height())), room));
            window.layout()->activate();
        }
    }
    const QList<int> now = splitter.sizes();
    const int all = now.value(0) + now.value(1);
    const int left = std::max(std::min(needed, all - rightMinimum), all / 2);
    splitter.setSizes({left, all - left});
}

} // namespace ui
