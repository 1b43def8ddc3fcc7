// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/gear_suggestion_run.h"

#include <QMetaObject>

namespace ui {

GearSuggestionRun::GearSuggestionRun(const calc::GearTable& gears, const calc::LeadScrew& lead,
                                     std::vector<calc::ThreadPitch> pitches,
                                     const calc::BanjoGeometry& geometry, QObject* parent)
    : QObject(parent) {
    worker_ = std::thread([this, gears, lead, pitches = std::move(pitches), geometry] {
        Outcome outcome;
        const auto progress = [this](int done, int total) {
            // Queued to this object: dropped if it is gone by then.
            QMetaObject::invokeMethod(
                this, [this, done, total] { emit progressed(done, total); }, Qt::QueuedConnection);
            return !cancelled_.load();
        };
        outcome.suggestion = calc::SuggestGear(gears, lead, pitches, progress, 1, geometry);
        outcome.cancelled = !outcome.suggestion && cancelled_.load();
        QMetaObject::invokeMethod(
            this, [this, outcome] { emit finished(outcome); }, Qt::QueuedConnection);
    });
}

GearSuggestionRun::~GearSuggestionRun() {
    cancelled_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace ui
