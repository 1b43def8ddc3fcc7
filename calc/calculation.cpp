#include "calc/gear_calc.h"

namespace calc {

double LowBoundOf(double TargetTpi) {
    return checkedMul(TargetTpi, 0.99);
}

double HighBoundOf(double TargetTpi) {
    return checkedMul(TargetTpi, 1.01);
}

CalculationRun CalculateTrains(const GearTable& gears, double LeadPitchInch, double TargetTpi) {
    CalculationRun run;
    ClearResultList(run.ResultList);
    run.LeadPitchInch = LeadPitchInch;
    run.TargetTpi = TargetTpi;
    run.LowBound = LowBoundOf(TargetTpi);
    run.ResultCount = 0;
    run.HighBound = HighBoundOf(TargetTpi);

    run.ResultCount =
        SearchTrains(run.ResultList, gears, LeadPitchInch, TargetTpi, run.LowBound, run.HighBound);
    ReduceTrains(run.ResultList);
    RemoveRepeats(run.ResultList);
    SortByDeviation(run.ResultList);
    SortTies(run.ResultList);
    RemoveEquivalents(run.ResultList);
    FitFilter(run.ResultList);
    return run;
}

} // namespace calc
