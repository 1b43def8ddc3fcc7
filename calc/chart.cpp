#include "calc/chart.h"

#include "calc/complete_search.h"

#include <cmath>

namespace calc {

ChartMark MarkOf(const ResultSlot& train) {
    const double deviation = std::fabs(1 - train.Accuracy);
    if (deviation <= 1e-9) {
        return ChartMark::Exact;
    }
    if (deviation <= 0.001) {
        return ChartMark::WithinTenthPercent;
    }
    return ChartMark::WithinOnePercent;
}

std::vector<ChartRow> MakeChart(const GearTable& gears, double LeadPitchInch,
                                const std::vector<ThreadPitch>& pitches) {
    std::vector<ChartRow> rows;
    rows.reserve(pitches.size());
    for (const ThreadPitch& thread : pitches) {
        ChartRow row{thread, std::nullopt, std::nullopt, 0, ChartMark::NoneWithinOnePercent};
        try {
            const double target = TargetTpiOf(thread);
            CompleteOutcome outcome = CompleteSearch(gears, LeadPitchInch, target);
            row.error = outcome.error;
            if (!outcome.trains.empty()) {
                row.best = outcome.trains.front();
                row.alternatives = static_cast<int>(outcome.trains.size()) - 1;
                row.mark = MarkOf(*row.best);
            }
        } catch (const RunError& error) {
            row.error = error.kind();
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

namespace {

int exactRowsOf(const std::vector<ChartRow>& rows) {
    int exact = 0;
    for (const ChartRow& row : rows) {
        if (row.mark == ChartMark::Exact) {
            ++exact;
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
    const int before = exactRowsOf(MakeChart(gears, LeadPitchInch, pitches));
    const int total = LargestSuggestedTeeth - SmallestSuggestedTeeth + 1;
    GearSuggestion best{SmallestSuggestedTeeth, -1, before};
    GearTable trial = gears;
    for (int teeth = SmallestSuggestedTeeth; teeth <= LargestSuggestedTeeth; ++teeth) {
        trial[emptySlot] = teeth;
        const int exact = exactRowsOf(MakeChart(trial, LeadPitchInch, pitches));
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
