// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// "Which gear to add": the tooth counts of a range that, put in the first
// empty single-gear slot (0-23), make the most chart rows Exact. A row counts
// when the complete list of its pitch holds a train that IsExactTrain.

#include "calc/banjo_geometry.h"
#include "calc/lead_screw.h"
#include "calc/result_list.h"
#include "calc/thread_series.h"

#include <functional>
#include <optional>
#include <vector>

namespace calc {

// The tooth counts tried, from and to included.
struct ToothRange {
    int from;
    int to;
    friend bool operator==(const ToothRange&, const ToothRange&) = default;
};

// The range offered when the user has chosen none, and the bounds of any range.
inline constexpr ToothRange DefaultSuggestedRange{20, 120};
inline constexpr int SmallestSuggestedTeeth = 10;
inline constexpr int LargestSuggestedTeeth = 200;

// A range the suggestion accepts: from <= to, both within the bounds.
bool IsSuggestedRange(const ToothRange& range);

// One tooth count and the rows (indexes into the pitches, ascending) that
// are Exact with it added.
struct SuggestedGear {
    int teeth;
    std::vector<int> exactRows;
    friend bool operator==(const SuggestedGear&, const SuggestedGear&) = default;
};

inline constexpr int SuggestedGearCount = 5;

struct GearSuggestion {
    // The rows Exact with the gears as they are (indexes, ascending).
    std::vector<int> exactRowsBefore;
    // At most SuggestedGearCount tooth counts that make more rows Exact than
    // the gears as they are: most Exact rows first, the smaller tooth count
    // first among equals. Empty when no tooth count of the range does better.
    std::vector<SuggestedGear> best;
};

// The rows of `after` (ascending indexes) that are not in `before`: the
// pitches the added gear makes exact.
std::vector<int> RowsMadeExact(const std::vector<int>& before, const std::vector<int>& after);

// Tries every tooth count of `range` (from > to: none) in the first
// empty single-gear slot of `gears`, for the leads of `pitches` with
// `starts` starts, the trains judged on the banjo of `geometry`. The tooth
// counts are tried on the machine's cores; progress(done, total) is called on
// the calling thread after each tooth count, and returning false cancels.
// nullopt when cancelled or when no single-gear slot is empty.
std::optional<GearSuggestion>
SuggestGears(const GearTable& gears, const LeadScrew& lead, const std::vector<ThreadPitch>& pitches,
             const ToothRange& range, const std::function<bool(int, int)>& progress = {},
             int starts = 1, const BanjoGeometry& geometry = DefaultGeometry);

} // namespace calc
