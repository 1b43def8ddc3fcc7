#pragma once

#include "calc/result_list.h"

namespace calc {

// Tries every admissible four-gear train of the gear table, in search order
// (combo pair forward, combo pair reversed, four single gears), and stores
// those whose RealTpi lies strictly between LowBound and HighBound into the
// list from slot 0, up to 101 trains. Expects a cleared list. Returns the
// ResultCount that the search leaves. Throws RunError at the first arithmetic
// fault in search order, even after the list is full. Allocates nothing.
int SearchTrains(ResultList& list, const GearTable& gears, double LeadPitchInch, double TargetTpi,
                 double LowBound, double HighBound);

} // namespace calc
