// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/gear_suggestion.h"

#include "calc/complete_engine.h"
#include "calc/exact_pitch.h"
#include "calc/fault_bound.h"
#include "calc/worker_threads.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace calc {

bool IsSuggestedRange(const ToothRange& range) {
    return SmallestSuggestedTeeth <= range.from && range.from <= range.to &&
           range.to <= LargestSuggestedTeeth;
}

std::vector<int> RowsMadeExact(const std::vector<int>& before, const std::vector<int>& after) {
    std::vector<int> made;
    std::set_difference(after.begin(), after.end(), before.begin(), before.end(),
                        std::back_inserter(made));
    return made;
}

namespace {

// Whether the row of this pitch is marked Exact: its complete list holds a
// train that IsExactTrain. An exact train comes within ExactDeviation in
// floating point, so only those trains are looked at. A row stopped by a
// fault has no train.
bool rowIsExact(CompleteEngine& engine, const LeadScrew& lead, double LeadPitchInch,
                const ThreadPitch& thread, int starts) {
    try {
        const auto isExact = [&](const ResultSlot& train) {
            return IsExactTrain(train, lead, thread, starts);
        };
        return engine.holdsTrainWithin(LeadPitchInch,
                                       TargetTpiOf(LeadOfThread(thread, starts)).value(),
                                       ExactDeviation, isExact);
    } catch (const RunError&) {
        return false;
    }
}

// Whether the row stays Exact whatever gear is added, as long as no train of
// the larger table can fault: its list holds a train exact in fractions and
// within ExactDeviation / 10 in floating point. Such a train stays in the
// list, or is dropped for an earlier repeat or twin of the same ratio in
// fractions, whose floating deviation differs from its own by rounding only:
// that one is exact by either rule of IsExactTrain.
bool rowStaysExact(CompleteEngine& engine, const LeadScrew& lead, double LeadPitchInch,
                   const ThreadPitch& thread, int starts) {
    try {
        const std::optional<Rational> wanted = ExactLeadMm(thread, starts);
        const auto exactInFractions = [&](const ResultSlot& train) {
            const std::optional<Rational> real = ExactRealPitchMm(train, lead);
            return real && wanted && *real == *wanted;
        };
        return engine.holdsTrainWithin(LeadPitchInch,
                                       TargetTpiOf(LeadOfThread(thread, starts)).value(),
                                       ExactDeviation / 10, exactInFractions);
    } catch (const RunError&) {
        return false;
    }
}

// No train of these gears on this lead screw can fault in the search, its fit
// tests or its ordering keys (the condition of the complete engine's shortcut).
bool noTrainCanFault(const GearTable& gears, double LeadPitchInch) {
    constexpr double LargestBoundedTooth = 0x1p255;
    for (const double teeth : gears) {
        if (!(std::fabs(teeth) <= LargestBoundedTooth)) {
            return false;
        }
    }
    return SearchCannotFault(gears, LeadPitchInch);
}

int firstEmptySingleSlot(const GearTable& gears) {
    for (int slot = 0; slot < SingleGearCount; ++slot) {
        if (gears[slot] == 0) {
            return slot;
        }
    }
    return -1;
}

// The indexes of the rows marked.
std::vector<int> rowsMarked(const std::vector<char>& marked) {
    std::vector<int> rows;
    for (std::size_t row = 0; row < marked.size(); ++row) {
        if (marked[row]) {
            rows.push_back(static_cast<int>(row));
        }
    }
    return rows;
}

// The tooth counts that do better than the gears as they are, best first.
std::vector<SuggestedGear> bestOf(std::vector<SuggestedGear> tried, std::size_t exactBefore) {
    std::erase_if(tried,
                  [&](const SuggestedGear& gear) { return gear.exactRows.size() <= exactBefore; });
    // Tried in increasing tooth counts: a stable sort keeps the smaller first among equals.
    std::stable_sort(tried.begin(), tried.end(),
                     [](const SuggestedGear& a, const SuggestedGear& b) {
                         return a.exactRows.size() > b.exactRows.size();
                     });
    if (tried.size() > static_cast<std::size_t>(SuggestedGearCount)) {
        tried.resize(static_cast<std::size_t>(SuggestedGearCount));
    }
    return tried;
}

} // namespace

std::optional<GearSuggestion> SuggestGears(const GearTable& gears, const LeadScrew& lead,
                                           const std::vector<ThreadPitch>& pitches,
                                           const ToothRange& range,
                                           const std::function<bool(int, int)>& progress,
                                           int starts, const BanjoGeometry& geometry) {
    const int emptySlot = firstEmptySingleSlot(gears);
    if (emptySlot < 0) {
        return std::nullopt;
    }
    // A lead screw whose conversion faults stops every row: none is exact.
    const Outcome<double> converted = LeadPitchInchOf(lead);
    const double LeadPitchInch = converted ? *converted : 0;

    // The chart of the gears as they are: which rows are exact, and which of
    // those stay exact with any added gear.
    const int rowCount = converted ? static_cast<int>(pitches.size()) : 0;
    std::vector<char> exactBefore(pitches.size(), 0);
    std::vector<char> staysExact(pitches.size(), 0);
    const GearMeshes baseMeshes(gears);
    RunOnWorkers(
        rowCount, [&] { return CompleteEngine(baseMeshes, geometry); },
        [&](CompleteEngine& engine, int r, const std::function<bool()>&) {
            const std::size_t row = static_cast<std::size_t>(r);
            exactBefore[row] = rowIsExact(engine, lead, LeadPitchInch, pitches[row], starts);
            staysExact[row] = exactBefore[row] &&
                              rowStaysExact(engine, lead, LeadPitchInch, pitches[row], starts);
        });

    // Each tooth count on its own: only the rows that may change are searched
    // again, unless a train of either table could fault. A cancel is seen
    // between two rows.
    const bool baseCannotFault = converted && noTrainCanFault(gears, LeadPitchInch);
    const int total = std::max(range.to - range.from + 1, 0);
    std::vector<SuggestedGear> tried(static_cast<std::size_t>(total));
    const auto tryTeeth = [&](int, int k, const std::function<bool()>& keepGoing) {
        GearTable trial = gears;
        const int teeth = range.from + k;
        trial[emptySlot] = teeth;
        const bool incremental = baseCannotFault && noTrainCanFault(trial, LeadPitchInch);
        std::unique_ptr<GearMeshes> trialMeshes;
        std::unique_ptr<CompleteEngine> engine; // made for the first row searched
        SuggestedGear& gear = tried[static_cast<std::size_t>(k)];
        gear.teeth = teeth;
        for (std::size_t row = 0; row < static_cast<std::size_t>(rowCount) && keepGoing(); ++row) {
            if (incremental && staysExact[row]) {
                gear.exactRows.push_back(static_cast<int>(row));
                continue;
            }
            if (!engine) {
                trialMeshes = std::make_unique<GearMeshes>(trial);
                engine = std::make_unique<CompleteEngine>(*trialMeshes, geometry);
            }
            if (rowIsExact(*engine, lead, LeadPitchInch, pitches[row], starts)) {
                gear.exactRows.push_back(static_cast<int>(row));
            }
        }
    };
    if (!RunOnWorkers(
            total, [] { return 0; }, tryTeeth, progress)) {
        return std::nullopt;
    }

    GearSuggestion suggestion;
    suggestion.exactRowsBefore = rowsMarked(exactBefore);
    suggestion.best = bestOf(std::move(tried), suggestion.exactRowsBefore.size());
    return suggestion;
}

} // namespace calc
