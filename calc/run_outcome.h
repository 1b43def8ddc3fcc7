// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/gear_calc.h"

#include <optional>

namespace calc {

// One whole classic calculation on plain values, errors as values.
struct RunOutcome {
    std::optional<ErrorKind> error; // set when the run stopped on a fault
    CalculationRun run;             // ResultList cleared (and ResultCount 0) when error is set
    // False only when working out HighBound (TargetTpi * 1.01) overflowed: the run
    // stopped before setting it, and run.HighBound means nothing.
    bool highBoundSet = true;
};

// Steps 6 to 13 from a cleared list: the band, then CalculateTrains' steps. On a
// fault the band values that were worked out before it stay in `run` (LowBound,
// then ResultCount 0, then HighBound), and the list is the cleared list.
RunOutcome RunCalculation(const GearMeshes& meshes, double LeadPitchInch,
                          double TargetTpi) noexcept;
RunOutcome RunCalculation(const GearTable& gears, double LeadPitchInch, double TargetTpi) noexcept;

} // namespace calc
