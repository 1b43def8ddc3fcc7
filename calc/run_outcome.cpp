#include "calc/run_outcome.h"

namespace calc {

RunOutcome RunCalculation(const GearTable& gears, double LeadPitchInch, double TargetTpi) noexcept {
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
        const CalculationRun done = CalculateTrains(gears, LeadPitchInch, TargetTpi);
        run = done;
    } catch (const RunError& error) {
        outcome.error = error.kind();
        ClearResultList(run.ResultList);
        run.ResultCount = 0;
    }
    return outcome;
}

} // namespace calc
