#pragma once

#include "calc/accepted_ratios.h"
#include "calc/result_list.h"
#include "calc/search_values.h"

namespace calc {

// The search for gears whose trains cannot fault (SearchCannotFault): finds
// the trains whose ratio lies in `accepted` without working out the others,
// and stops once the list is full. It offers the same trains, in the same
// order, as the loop-by-loop search, and each one is then worked out and
// tested exactly as there, so the list is the same. Returns ResultCount.
int SearchByRatioBand(ResultList& list, const GearTable& gears, const SearchValues& values,
                      const RatioBand& accepted);

} // namespace calc
