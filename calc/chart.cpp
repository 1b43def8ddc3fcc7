// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/chart.h"

#include "calc/complete_engine.h"
#include "calc/exact_pitch.h"
#include "calc/fault_bound.h"
#include "calc/worker_threads.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace calc {

ChartMark MarkOf(const ResultSlot& train, bool exact) {
    if (exact) {
        return ChartMark::Exact;
    }
    if (std::fabs(1 - train.Accuracy) <= 0.001) {
        return ChartMark::WithinTenthPercent;
    }
    return ChartMark::WithinOnePercent;
}

namespace {

// The row of one pitch: the first train of its complete list and how many follow.
ChartRow rowOf(CompleteEngine& engine, const LeadScrew& lead, double LeadPitchInch,
               const ThreadPitch& thread, const Threading& threading) {
    ChartRow row{thread, std::nullopt, std::nullopt, 0, ChartMark::NoneWithinOnePercent, {}};
    try {
        const std::vector<KeptTrain>& kept = engine.findKeptTrains(
            LeadPitchInch, TargetTpiOf(LeadOfThread(thread, threading.starts)).value());
        if (kept.empty()) {
            return row;
        }
        // The ordering keys of every kept train are worked out, as for the whole list.
        std::size_t best = 0;
        OrderKeys bestKeys = OrderKeysOf(engine.slotOf(kept[0]));
        for (std::size_t i = 1; i < kept.size(); ++i) {
            const OrderKeys keys = OrderKeysOf(engine.slotOf(kept[i]));
            if (GoesBefore(keys, kept[i].order, bestKeys, kept[best].order)) {
                best = i;
                bestKeys = keys;
            }
        }
        row.best = engine.slotOf(kept[best]);
        row.alternatives = static_cast<int>(kept.size()) - 1;
        row.answers = AnswerTrain(*row.best, lead, thread, threading);
        row.mark = MarkOf(*row.best, row.answers.exact);
    } catch (const RunError& error) {
        row.error = error.kind();
    }
    return row;
}

} // namespace

std::optional<std::vector<ChartRow>>
MakeChartWithProgress(const GearTable& gears, const LeadScrew& lead,
                      const std::vector<ThreadPitch>& pitches, const Threading& threading,
                      const std::function<bool(int, int)>& progress,
                      const BanjoGeometry& geometry) {
    const Outcome<double> LeadPitchInch = LeadPitchInchOf(lead);
    if (!LeadPitchInch) {
        std::vector<ChartRow> rows;
        rows.reserve(pitches.size());
        for (const ThreadPitch& thread : pitches) {
            rows.push_back({thread,
                            LeadPitchInch.error(),
                            std::nullopt,
                            0,
                            ChartMark::NoneWithinOnePercent,
                            {}});
        }
        return rows;
    }
    const GearMeshes meshes(gears);
    std::vector<ChartRow> rows(pitches.size());
    const bool completed = RunOnWorkers(
        static_cast<int>(pitches.size()), [&] { return CompleteEngine(meshes, geometry); },
        [&](CompleteEngine& engine, int r, const std::function<bool()>&) {
            const std::size_t row = static_cast<std::size_t>(r);
            rows[row] = rowOf(engine, lead, *LeadPitchInch, pitches[row], threading);
        },
        progress);
    if (!completed) {
        return std::nullopt;
    }
    return rows;
}

std::vector<ChartRow> MakeChart(const GearTable& gears, const LeadScrew& lead,
                                const std::vector<ThreadPitch>& pitches, const Threading& threading,
                                const BanjoGeometry& geometry) {
    return *MakeChartWithProgress(gears, lead, pitches, threading, {}, geometry);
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

} // namespace

std::optional<GearSuggestion> SuggestGear(const GearTable& gears, const LeadScrew& lead,
                                          const std::vector<ThreadPitch>& pitches,
                                          const std::function<bool(int, int)>& progress, int starts,
                                          const BanjoGeometry& geometry) {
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
    const int before = static_cast<int>(std::count(exactBefore.begin(), exactBefore.end(), 1));

    // Each tooth count on its own: only the rows that may change are searched
    // again, unless a train of either table could fault. A cancel is seen
    // between two rows.
    const bool baseCannotFault = converted && noTrainCanFault(gears, LeadPitchInch);
    const int total = LargestSuggestedTeeth - SmallestSuggestedTeeth + 1;
    std::vector<int> exactWith(static_cast<std::size_t>(total), 0);
    const auto tryTeeth = [&](int, int k, const std::function<bool()>& keepGoing) {
        GearTable trial = gears;
        trial[emptySlot] = SmallestSuggestedTeeth + k;
        const bool incremental = baseCannotFault && noTrainCanFault(trial, LeadPitchInch);
        std::unique_ptr<GearMeshes> trialMeshes;
        std::unique_ptr<CompleteEngine> engine; // made for the first row searched
        int exact = 0;
        for (std::size_t row = 0; row < static_cast<std::size_t>(rowCount) && keepGoing(); ++row) {
            if (incremental && staysExact[row]) {
                ++exact;
                continue;
            }
            if (!engine) {
                trialMeshes = std::make_unique<GearMeshes>(trial);
                engine = std::make_unique<CompleteEngine>(*trialMeshes, geometry);
            }
            exact += rowIsExact(*engine, lead, LeadPitchInch, pitches[row], starts) ? 1 : 0;
        }
        exactWith[static_cast<std::size_t>(k)] = exact;
    };
    if (!RunOnWorkers(
            total, [] { return 0; }, tryTeeth, progress)) {
        return std::nullopt;
    }

    // Ties go to the smaller tooth count.
    GearSuggestion best{SmallestSuggestedTeeth, -1, before};
    for (int k = 0; k < total; ++k) {
        if (exactWith[static_cast<std::size_t>(k)] > best.exactRows) {
            best.teeth = SmallestSuggestedTeeth + k;
            best.exactRows = exactWith[static_cast<std::size_t>(k)];
        }
    }
    return best;
}

} // namespace calc
