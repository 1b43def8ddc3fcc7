// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/chart.h"

#include "calc/complete_engine.h"
#include "calc/exact_pitch.h"
#include "calc/worker_threads.h"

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
        const std::span<const KeptTrain> kept = engine.findKeptTrains(
            LeadPitchInch, TargetTpiOf(LeadOfThread(thread, threading.starts)).value());
        if (kept.empty()) {
            return row;
        }
        std::size_t best = 0;
        for (std::size_t i = 1; i < kept.size(); ++i) {
            if (GoesBefore(kept[i].keys, kept[i].order, kept[best].keys, kept[best].order)) {
                best = i;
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

} // namespace calc
