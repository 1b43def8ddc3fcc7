#pragma once

#include "calc/chart.h"
#include "files/checked_file.h"

#include <QString>

#include <string>
#include <vector>

namespace ui {

// The chart as CSV, the same columns as the command line's chart:
//   designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives
// one line per row, unit "mm" or "tpi", numbers as the shortest text that
// reads back as the same double, with a period; the train fields are empty
// when a row has no train. A field holding a comma, a quote or a line break
// is quoted. Lines end with CR LF.
std::string ChartCsv(const std::vector<calc::ChartRow>& rows);

// Writes ChartCsv into the file at `path`, replacing it whole
// (files::ReplaceFile): a failed write leaves an older file as it was, and a
// link planted at the name is replaced itself, never written through.
files::WriteResult SaveChartCsv(const QString& path, const std::vector<calc::ChartRow>& rows);

} // namespace ui
