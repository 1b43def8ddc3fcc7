// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_run.h"

#include <QMetaObject>

namespace ui {

ChartRun::ChartRun(const calc::GearTable& gears, const calc::LeadScrew& lead,
                   std::vector<calc::ThreadPitch> pitches, const calc::Threading& threading,
                   const calc::BanjoGeometry& geometry, QObject* parent)
    : QObject(parent) {
    worker_ = std::thread([this, gears, lead, threading, geometry, pitches = std::move(pitches)] {
        std::optional<std::vector<calc::ChartRow>> rows = calc::MakeChartWithProgress(
            gears, lead, pitches, threading,
            [this](int done, int total) {
                // Queued to this object: dropped if it is gone by then.
                QMetaObject::invokeMethod(
                    this, [this, done, total] { emit progressed(done, total); },
                    Qt::QueuedConnection);
                return !cancelled_.load();
            },
            geometry);
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            rows_ = std::move(rows);
            done_ = true;
        }
        ended_.notify_all();
        QMetaObject::invokeMethod(
            this, [this] { emit finished(); }, Qt::QueuedConnection);
    });
}

ChartRun::~ChartRun() {
    cancelled_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

std::optional<std::vector<calc::ChartRow>> ChartRun::takeRows() {
    const std::lock_guard<std::mutex> lock(mutex_);
    // A cancel counts also when the chart came to its end meanwhile: the user
    // asked not to see it.
    if (cancelled_.load()) {
        return std::nullopt;
    }
    return std::move(rows_);
}

std::optional<std::optional<std::vector<calc::ChartRow>>>
ChartRun::waitFor(std::chrono::milliseconds time) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!ended_.wait_for(lock, time, [this] { return done_; })) {
        return std::nullopt;
    }
    return std::move(rows_);
}

} // namespace ui
