// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The gear-train calculation on plain values: the gear table and result list,
// the reading and conversion of the inputs, and the steps of a run.

#include "calc/checked_arithmetic.h"
#include "calc/fit_filter.h"
#include "calc/gear_meshes.h"
#include "calc/lenient_reading.h"
#include "calc/ordering.h"
#include "calc/result_list.h"
#include "calc/run_error.h"
#include "calc/search.h"
#include "calc/simplification.h"
#include "calc/unit_conversion.h"

namespace calc {

// The shared values that a run leaves.
struct CalculationRun {
    ::calc::ResultList ResultList;
    double ResultCount; // as the search left it; the display recounts the filled slots
    double LeadPitchInch;
    double TargetTpi;
    double LowBound;  // TargetTpi * 0.99
    double HighBound; // TargetTpi * 1.01
};

// Steps 6 to 13 of a run on plain values, from a cleared list: band, SearchTrains,
// ReduceTrains, RemoveRepeats, SortByDeviation, SortTies, RemoveEquivalents,
// FitFilter. Throws RunError at the first arithmetic fault. Allocates nothing.
CalculationRun CalculateTrains(const GearMeshes& meshes, double LeadPitchInch, double TargetTpi);
CalculationRun CalculateTrains(const GearTable& gears, double LeadPitchInch, double TargetTpi);

// Steps 7 to 13 on a run whose lead, target and band are set, with the list
// cleared and ResultCount 0.
void SearchAndRework(CalculationRun& run, const GearMeshes& meshes);

} // namespace calc
