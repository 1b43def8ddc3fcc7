#include "calc/chart.h"

#include "calc/complete_engine.h"

#include <cmath>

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

std::vector<ChartRow> MakeChart(const GearTable& gears, const LeadScrew& lead,
                                const std::vector<ThreadPitch>& pitches,
                                const Threading& threading) {
    std::vector<ChartRow> rows;
    rows.reserve(pitches.size());
    const Outcome<double> LeadPitchInch = LeadPitchInchOf(lead);
    if (!LeadPitchInch) {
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
    CompleteEngine engine(meshes);
    for (const ThreadPitch& thread : pitches) {
        rows.push_back(rowOf(engine, lead, *LeadPitchInch, thread, threading));
    }
    return rows;
}

namespace {

// How many rows of the chart would be marked Exact: the pitches whose
// complete list holds an exact train. An exact train comes within
// ExactDeviation in floating point, so only those trains are looked at.
int exactRowsOf(const GearTable& gears, const LeadScrew& lead, double LeadPitchInch,
                const std::vector<ThreadPitch>& pitches, int starts) {
    const GearMeshes meshes(gears);
    CompleteEngine engine(meshes);
    int exact = 0;
    for (const ThreadPitch& thread : pitches) {
        try {
            const auto isExact = [&](const ResultSlot& train) {
                return IsExactTrain(train, lead, thread, starts);
            };
            if (engine.holdsTrainWithin(LeadPitchInch,
                                        TargetTpiOf(LeadOfThread(thread, starts)).value(),
                                        ExactDeviation, isExact)) {
                ++exact;
            }
        } catch (const RunError&) {
            // a row stopped by a fault has no train
        }
    }
    return exact;
}

} // namespace

std::optional<GearSuggestion> SuggestGear(const GearTable& gears, const LeadScrew& lead,
                                          const std::vector<ThreadPitch>& pitches,
                                          const std::function<bool(int, int)>& progress,
                                          int starts) {
    int emptySlot = -1;
    for (int slot = 0; slot < SingleGearCount; ++slot) {
        if (gears[slot] == 0) {
            emptySlot = slot;
            break;
        }
    }
    if (emptySlot < 0) {
        return std::nullopt;
    }
    // A lead screw whose conversion faults stops every row: none is exact.
    const Outcome<double> converted = LeadPitchInchOf(lead);
    const auto exactRows = [&](const GearTable& table) {
        return converted ? exactRowsOf(table, lead, *converted, pitches, starts) : 0;
    };
    const int before = exactRows(gears);
    const int total = LargestSuggestedTeeth - SmallestSuggestedTeeth + 1;
    GearSuggestion best{SmallestSuggestedTeeth, -1, before};
    GearTable trial = gears;
    for (int teeth = SmallestSuggestedTeeth; teeth <= LargestSuggestedTeeth; ++teeth) {
        trial[emptySlot] = teeth;
        const int exact = exactRows(trial);
        if (exact > best.exactRows) {
            best.teeth = teeth;
            best.exactRows = exact;
        }
        if (progress && !progress(teeth - SmallestSuggestedTeeth + 1, total)) {
            return std::nullopt;
        }
    }
    return best;
}

} // namespace calc
