// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_calc.h"

namespace calc {

void SearchAndRework(CalculationRun& run, const GearMeshes& meshes) {
    run.ResultCount =
        SearchTrains(run.ResultList, meshes,
                     SearchValues{run.LeadPitchInch, run.TargetTpi, run.LowBound, run.HighBound});
    ReduceTrains(run.ResultList);
    RemoveRepeats(run.ResultList);
    SortByDeviation(run.ResultList);
    SortTies(run.ResultList);
    RemoveEquivalents(run.ResultList);
    FitFilter(run.ResultList);
}

CalculationRun CalculateTrains(const GearMeshes& meshes, double LeadPitchInch, double TargetTpi) {
    CalculationRun run;
    ClearResultList(run.ResultList);
    run.LeadPitchInch = LeadPitchInch;
    run.TargetTpi = TargetTpi;
    run.LowBound = LowBoundOf(TargetTpi);
    run.ResultCount = 0;
    run.HighBound = HighBoundOf(TargetTpi);
    SearchAndRework(run, meshes);
    return run;
}

CalculationRun CalculateTrains(const GearTable& gears, double LeadPitchInch, double TargetTpi) {
    const GearMeshes meshes(gears);
    return CalculateTrains(meshes, LeadPitchInch, TargetTpi);
}

} // namespace calc
