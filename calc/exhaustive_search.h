#pragma once

#include "calc/result_list.h"
#include "calc/search_values.h"

namespace calc {

// The search loop by loop: every train with four non-zero gears is worked out
// with checked arithmetic, also once the list is full, so that the first
// arithmetic fault in search order stops the run. Returns ResultCount.
int SearchEveryTrain(ResultList& list, const GearTable& gears, const SearchValues& values);

} // namespace calc
