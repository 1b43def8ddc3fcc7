// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"
#include "files/checked_file.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace ui {

// Writes the chart's CSV (formats::ChartCsv, byte for byte what
// `vortan chart --format csv` prints) into the file at `path`, replacing it
// whole (files::ReplaceFile): a failed write leaves an older file as it was,
// and a link planted at the name is replaced itself, never written through.
files::WriteResult SaveChartCsv(const QString& path, const std::vector<calc::ChartRow>& rows);

// A file name for the chart of a series, from the words that name it
// ("Threading chart", "UNC, unified coarse"): their letters and digits, in
// any script, each run of anything else (spaces, punctuation, a slash) one
// hyphen, then ".csv": "Threading-chart-UNC-unified-coarse.csv". Never a
// path, a hidden file or an empty name.
QString ChartFileName(const QStringList& words);

} // namespace ui
