// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"

#include <string>
#include <vector>

namespace formats {

// The chart as CSV, as the window exports it and `vortan chart --format csv`
// prints it: the header
//   designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives
// then one line per row, lines ended by a line feed. The unit is "mm" or
// "tpi"; numbers are the shortest texts that read back as the same double.
// A row without a train (none within the band, or a search stopped on a
// fault) has its six train fields empty and its count of other trains, 0:
//   0.05mm,0.05,mm,,,,,,,0
std::string ChartCsv(const std::vector<calc::ChartRow>& rows);

// "mm" or "tpi".
std::string UnitText(calc::PitchUnit unit);

} // namespace formats
