#include "calc/chart.h"

#include "calc/complete_engine.h"

#include <cmath>

namespace calc {

ChartMark MarkOf(const ResultSlot& train) {
    const double deviation = std::fabs(1 - train.Accuracy);
    if (deviation <= ExactDeviation) {
        return ChartMark::Exact;
    }
    if (deviation <= 0.001) {
        return ChartMark::WithinTenthPercent;
    }
    return ChartMark::WithinOnePercent;
}

namespace {

// The row of one pitch: the first train of its complete list and how many follow.
ChartRow rowOf(CompleteEngine& engine, double LeadPitchInch, const ThreadPitch& thread) {
    ChartRow row{thread, std::nullopt, std::nullopt, 0, ChartMark::NoneWithinOnePercent};
    try {
        const std::vector<KeptTrain>& kept =
            engine.findKeptTrains(LeadPitchInch, TargetTpiOf(thread).value());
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
        row.mark = MarkOf(*row.best);
    } catch (const RunError& error) {
        row.error = error.kind();
    }
    return row;
}

} // namespace

std::vector<ChartRow> MakeChart(const GearTable& gears, double LeadPitchInch,
                                const std::vector<ThreadPitch>& pitches) {
    CompleteEngine engine(gears);
    std::vector<ChartRow> rows;
    rows.reserve(pitches.size());
    for (const ThreadPitch& thread : pitches) {
        rows.push_back(rowOf(engine, LeadPitchInch, thread));
    }
    return rows;
}

namespace {

// How many rows of the chart would be marked Exact.
int exactRowsOf(const GearTable& gears, double LeadPitchInch,
                const std::vector<ThreadPitch>& pitches) {
    CompleteEngine engine(gears);
    int exact = 0;
    for (const ThreadPitch& thread : pitches) {
        try {
            if (engine.holdsTrainWithin(LeadPitchInch, TargetTpiOf(thread).value(),
                                        ExactDeviation)) {
                ++exact;
            }
        } catch (const RunError&) {
            // a row stopped by a fault has no train
        }
    }
    return exact;
}

} // namespace

std::optional<GearSuggestion> SuggestGear(const GearTable& gears, double LeadPitchInch,
                                          const std::vector<ThreadPitch>& pitches,
                                          const std::function<bool(int, int)>& progress) {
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
    const int before = exactRowsOf(gears, LeadPitchInch, pitches);
    const int total = LargestSuggestedTeeth - SmallestSuggestedTeeth + 1;
    GearSuggestion best{SmallestSuggestedTeeth, -1, before};
    GearTable trial = gears;
    for (int teeth = SmallestSuggestedTeeth; teeth <= LargestSuggestedTeeth; ++teeth) {
        trial[emptySlot] = teeth;
        const int exact = exactRowsOf(trial, LeadPitchInch, pitches);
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
