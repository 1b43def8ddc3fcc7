// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/gear_meshes.h"
#include "calc/result_list.h"
#include "calc/search_values.h"

namespace calc {

// Tries every admissible four-gear train of the gear table, in search order
// (combo pair forward, combo pair reversed, four single gears), and stores
// those whose RealTpi lies strictly between LowBound and HighBound into the
// list from slot 0, up to 101 trains. Expects a cleared list. Returns the
// ResultCount that the search leaves. Throws RunError at the first arithmetic
// fault in search order, even after the list is full. Allocates nothing.
int SearchTrains(ResultList& list, const GearMeshes& meshes, const SearchValues& values);

// The same for a gear table used once.
int SearchTrains(ResultList& list, const GearTable& gears, double LeadPitchInch, double TargetTpi,
                 double LowBound, double HighBound);

} // namespace calc
