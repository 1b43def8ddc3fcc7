// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"
#include "files/checked_file.h"

#include <QString>

#include <vector>

namespace ui {

// Writes the chart's CSV (formats::ChartCsv, byte for byte what
// `vortan chart --format csv` prints) into the file at `path`, replacing it
// whole (files::ReplaceFile): a failed write leaves an older file as it was,
// and a link planted at the name is replaced itself, never written through.
files::WriteResult SaveChartCsv(const QString& path, const std::vector<calc::ChartRow>& rows);

} // namespace ui
