// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

#include <memory>

namespace settings {

// The program's own choices beyond the settings record (whether the main
// window lists the closest trains first, the chart's choices, window
// geometry), in an INI file of the user's configuration folder:
// ~/.config/Vortan/Vortan.conf. The settings record never holds them.
//
// A file that exists but cannot be read, or that is not an INI file, is
// never overwritten: every reading gives its fallback and every write is
// dropped for the rest of the run.
class Preferences {
public:
    // The user's preferences file.
    Preferences();
    // The file at path (tests, a second configuration).
    explicit Preferences(const QString& path);
    ~Preferences();

    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    bool readable() const { return readable_; }
    QString filePath() const;

    QVariant value(const QString& key, const QVariant& fallback) const;
    bool flag(const QString& key, bool fallback) const;
    // Written at once, so that a crash loses no choice already made.
    void setValue(const QString& key, const QVariant& value);

private:
    std::unique_ptr<QSettings> file_;
    bool readable_ = true;
};

// Keys of the preferences file.
namespace preference {
inline const QString ClosestTrainsFirst = QStringLiteral("window/closestTrainsFirst");
inline const QString ChartDialTeeth = QStringLiteral("chart/dialTeeth"); // 0: no dial
inline const QString ChartDialLines = QStringLiteral("chart/dialLines");
inline const QString ChartStarts = QStringLiteral("chart/starts");
// The chart window's place and size, and where its splitter was left.
inline const QString ChartGeometry = QStringLiteral("chart/geometry");
inline const QString ChartSplitter = QStringLiteral("chart/splitter");
// The chart's series by its key ("unc"; "own": the own list) and the own list's text.
inline const QString ChartSeries = QStringLiteral("chart/series");
inline const QString ChartOwnPitches = QStringLiteral("chart/ownPitches");
// The lathe profile the chart works on; empty: the main window's gears.
inline const QString ChartLathe = QStringLiteral("chart/lathe");
// The range of tooth counts the gear suggestion tries.
inline const QString ChartSuggestFrom = QStringLiteral("chart/suggestFromTeeth");
inline const QString ChartSuggestTo = QStringLiteral("chart/suggestToTeeth");
} // namespace preference

} // namespace settings
