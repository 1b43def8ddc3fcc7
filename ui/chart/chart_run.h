// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ui {

// One chart worked out on a thread of its own, so that the window stays
// responsive whatever the gears. Its signals arrive on the thread that made
// the object.
class ChartRun : public QObject {
    Q_OBJECT
public:
    // Starts the chart at once.
    ChartRun(const calc::GearTable& gears, const calc::LeadScrew& lead,
             std::vector<calc::ThreadPitch> pitches, const calc::Threading& threading,
             const calc::BanjoGeometry& geometry = calc::DefaultGeometry,
             QObject* parent = nullptr);
    // Cancels a chart still running and waits for its thread.
    ~ChartRun() override;

    // Asks the chart to stop after the rows under way.
    void cancel() { cancelled_ = true; }

    // Waits up to `time` for the chart; its rows (none when cancelled) if it
    // ended by then. Then finished is not sent: the caller deletes the run.
    std::optional<std::optional<std::vector<calc::ChartRow>>>
    waitFor(std::chrono::milliseconds time);

    // The rows of a chart that has ended, none when it was cancelled.
    std::optional<std::vector<calc::ChartRow>> takeRows();

signals:
    void progressed(int done, int total);
    // The chart has ended: takeRows() gives its rows.
    void finished();

private:
    std::atomic<bool> cancelled_{false};
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::optional<std::vector<calc::ChartRow>> rows_;
    std::thread worker_;
};

} // namespace ui
