// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/run_outcome.h"

namespace calc {

RunOutcome RunCalculation(const GearMeshes& meshes, double LeadPitchInch,
                          double TargetTpi) noexcept {
    RunOutcome outcome;
    CalculationRun& run = outcome.run;
    ClearResultList(run.ResultList);
    run.ResultCount = 0;
    run.LeadPitchInch = LeadPitchInch;
    run.TargetTpi = TargetTpi;
    run.LowBound = 0;
    run.HighBound = 0;
    try {
        run.LowBound = LowBoundOf(TargetTpi);
        outcome.highBoundSet = false;
        run.HighBound = HighBoundOf(TargetTpi);
        outcome.highBoundSet = true;
        SearchAndRework(run, meshes);
    } catch (const RunError& error) {
        outcome.error = error.kind();
        ClearResultList(run.ResultList);
        run.ResultCount = 0;
    }
    return outcome;
}

RunOutcome RunCalculation(const GearTable& gears, double LeadPitchInch, double TargetTpi) noexcept {
    const GearMeshes meshes(gears);
    return RunCalculation(meshes, LeadPitchInch, TargetTpi);
}

} // namespace calc
