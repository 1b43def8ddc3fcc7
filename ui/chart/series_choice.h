// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/thread_series.h"

#include <QComboBox>
#include <QLineEdit>

namespace settings {
class Preferences;
}

namespace ui {

// The entry of the series choice that stands for the user's own list, after
// the standard series in the order of calc::AllThreadSeries.
inline constexpr int OwnListEntry = static_cast<int>(calc::AllThreadSeries.size());

// The series and the own list of pitches as the user left them in an earlier
// run; the series is kept by its key ("unc", "own"), so a series added later
// does not move the choice. Neither box signals its change.
void RestoreSeriesChoice(QComboBox& series, QLineEdit& ownPitches,
                         const settings::Preferences& preferences);
// Keeps the series chosen and the own list's text for the next run.
void RememberSeriesChoice(const QComboBox& series, const QLineEdit& ownPitches);

} // namespace ui
