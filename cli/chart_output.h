// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"
#include "cli/option_values.h"

#include <string>
#include <vector>

namespace cli {

// The rows of a chart in the format chosen, one per pitch:
// - csv: formats::ChartCsv, as the chart window exports it;
// - json: a list of objects with the keys of the csv header, the train's
//   fields null when no train exists; fit_length_mm and dial are numbers or
//   the string "any", the added fields null where the csv leaves them empty;
// - table: the designation, the pitch with its unit, the train (A-B-C-D, or
//   A-any-D when B and C are 0), the deviation in per cent, the real pitch in
//   the row's unit, the number of other trains, the mark and the fit length;
//   with a dial the dial's advice, with more than one start the indexing, in
//   the words of workshop_words.h.
// Numbers of csv and json are the shortest texts that read back as the same double.
std::string ChartText(const std::vector<calc::ChartRow>& rows, OutputFormat format,
                      const calc::Threading& threading = {});

// "exact", "within 0.1 %", "within 1 %" or "none within 1 %".
std::string MarkText(calc::ChartMark mark);

// "40-45-60-80", or "30-any-75" for a two-gear train (B = C = 0).
std::string TrainText(const calc::ResultSlot& train);

} // namespace cli
