// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The threading chart: the best mountable train for each thread of a list.

#include "calc/banjo_geometry.h"
#include "calc/lead_screw.h"
#include "calc/result_list.h"
#include "calc/run_error.h"
#include "calc/thread_series.h"
#include "calc/workshop_answers.h"

#include <functional>
#include <optional>
#include <vector>

namespace calc {

enum class ChartMark { Exact, WithinTenthPercent, WithinOnePercent, NoneWithinOnePercent };

// Exact when the train cuts the wanted lead exactly (IsExactTrain); else
// within a tenth of a per cent when |1 - Accuracy| <= 0.001; otherwise within
// one per cent (every train of the band is).
ChartMark MarkOf(const ResultSlot& train, bool exact);

struct ChartRow {
    ThreadPitch thread;
    std::optional<ErrorKind> error; // the search for this pitch stopped on a fault
    // The first train of the complete list, none when the list is empty.
    std::optional<ResultSlot> best;
    int alternatives = 0; // how many other trains the complete list holds (size - 1, or 0)
    ChartMark mark = ChartMark::NoneWithinOnePercent;
    WorkshopAnswers answers; // of the best train, when there is one
};

// One row per pitch, in the given order, each from the complete search for
// the lead of the pitch (LeadOfThread with threading.starts), the trains
// judged on the banjo of `geometry` (one that FaultyGeometryField accepts).
// A lead screw whose conversion faults gives that fault on every row.
std::vector<ChartRow> MakeChart(const GearTable& gears, const LeadScrew& lead,
                                const std::vector<ThreadPitch>& pitches,
                                const Threading& threading = {},
                                const BanjoGeometry& geometry = DefaultGeometry);
// The same, with progress(done, total) called on the calling thread after each
// row; returning false cancels (result nullopt). The rows are worked out on
// the machine's cores, by either function.
std::optional<std::vector<ChartRow>>
MakeChartWithProgress(const GearTable& gears, const LeadScrew& lead,
                      const std::vector<ThreadPitch>& pitches, const Threading& threading,
                      const std::function<bool(int, int)>& progress,
                      const BanjoGeometry& geometry = DefaultGeometry);

} // namespace calc
