// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A plain, loop-by-loop model of a calculation run, written for the tests
// only: every loop runs to its fixed bound, every sweep is done, nothing is
// skipped or cached. The engine's shortcuts are checked against it.

#include "calc/gear_calc.h"

#include <optional>

namespace reference {

// How RemoveSlot leaves slot 100: only its A set to 0 (the minimum that
// empties it), or the whole slot set to the cleared slot (as the engine does).
enum class Emptying { OnlyA, WholeSlot };

struct Outcome {
    std::optional<calc::ErrorKind> error; // set when the run stopped
    calc::ResultList list;
    int resultCount = 0;
};

void RemoveSlot(calc::ResultList& list, int k, Emptying emptying);
int SearchTrains(calc::ResultList& list, const calc::GearTable& gears, double lead, double target,
                 double low, double high);
void ReduceTrains(calc::ResultList& list);
void RemoveRepeats(calc::ResultList& list, Emptying emptying);
void SortByDeviation(calc::ResultList& list);
void SortTies(calc::ResultList& list);
void RemoveEquivalents(calc::ResultList& list, Emptying emptying);
void FitFilter(calc::ResultList& list, Emptying emptying);

// Steps 1 and 6 to 13, catching the error that stops the run.
Outcome Run(const calc::GearTable& gears, double lead, double target, Emptying emptying);

// Calls step(list) and reports the error kind it stopped with, if any.
template <class Step> std::optional<calc::ErrorKind> ErrorOf(Step step) {
    try {
        step();
    } catch (const calc::RunError& error) {
        return error.kind();
    }
    return std::nullopt;
}

} // namespace reference
