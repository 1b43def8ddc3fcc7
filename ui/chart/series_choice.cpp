// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/series_choice.h"

#include "settings/preferences.h"

#include <QSignalBlocker>

#include <algorithm>

namespace ui {

namespace {

const QString OwnListKey = QStringLiteral("own");

} // namespace

void RestoreSeriesChoice(QComboBox& series, QLineEdit& ownPitches,
                         const settings::Preferences& preferences) {
    const QSignalBlocker quietSeries(&series);
    const QSignalBlocker quietList(&ownPitches);
    ownPitches.setText(
        preferences.value(settings::preference::ChartOwnPitches, QString()).toString());
    const QString key = preferences.value(settings::preference::ChartSeries, QString()).toString();
    if (key == OwnListKey) {
        series.setCurrentIndex(OwnListEntry);
    } else if (const std::optional<calc::ThreadSeries> kept =
                   calc::SeriesFromKey(key.toStdString())) {
        const auto* place =
            std::find(calc::AllThreadSeries.begin(), calc::AllThreadSeries.end(), *kept);
        series.setCurrentIndex(static_cast<int>(place - calc::AllThreadSeries.begin()));
    }
    ownPitches.setEnabled(series.currentIndex() == OwnListEntry);
}

void RememberSeriesChoice(const QComboBox& series, const QLineEdit& ownPitches) {
    const int index = series.currentIndex();
    if (index < 0 || index > OwnListEntry) {
        return;
    }
    const QString key = index == OwnListEntry
                            ? OwnListKey
                            : QString::fromUtf8(calc::SeriesKey(
                                  calc::AllThreadSeries[static_cast<std::size_t>(index)]));
    settings::Preferences preferences;
    preferences.setValue(settings::preference::ChartSeries, key);
    preferences.setValue(settings::preference::ChartOwnPitches, ownPitches.text());
}

} // namespace ui
