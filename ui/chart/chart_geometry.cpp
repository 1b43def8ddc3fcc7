// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_geometry.h"

#include "settings/preferences.h"

#include <QGuiApplication>
#include <QScreen>
#include <QSplitter>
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

} // namespace ui
