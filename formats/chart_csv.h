// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"

#include <string>
#include <vector>

namespace formats {

// The chart as CSV, as the window exports it and `vortan chart --format csv`
// prints it: the header
//   designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives,
//   real_pitch_mm,deviation_percent,mark,fit_length_mm,dial,index_teeth
// then one line per row, lines ended by a line feed. The unit is "mm" or
// "tpi"; numbers are the shortest texts that read back as the same double;
// the last six fields as workshop_fields.h gives them. A row without a train
// (none within the band, or a search stopped on a fault) has its six train
// fields empty, its count of other trains 0, mark "none" and the other added
// fields empty:
//   0.05mm,0.05,mm,,,,,,,0,,,none,,,
std::string ChartCsv(const std::vector<calc::ChartRow>& rows);

// "mm" or "tpi".
std::string UnitText(calc::PitchUnit unit);

} // namespace formats
