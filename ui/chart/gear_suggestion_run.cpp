// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/gear_suggestion_run.h"

#include <QMetaObject>

namespace ui {

GearSuggestionRun::GearSuggestionRun(SuggestionRequest request, QObject* parent) : QObject(parent) {
    worker_ = std::thread([this, request = std::move(request)]() mutable {
        Outcome outcome;
        outcome.suggestion = calc::SuggestGears(
            request.gears, request.lead, request.pitches, request.range,
            [this](int done, int total) {
                // Queued to this object: dropped if it is gone by then.
                QMetaObject::invokeMethod(
                    this, [this, done, total] { emit progressed(done, total); },
                    Qt::QueuedConnection);
                return !cancelled_.load();
            },
            request.starts, request.geometry);
        outcome.cancelled = !outcome.suggestion && cancelled_.load();
        outcome.pitches = std::move(request.pitches);
        outcome.range = request.range;
        QMetaObject::invokeMethod(
            this, [this, outcome = std::move(outcome)] { emit finished(outcome); },
            Qt::QueuedConnection);
    });
}

GearSuggestionRun::~GearSuggestionRun() {
    cancelled_ = true;
    if (worker_.joinable()) {
        worker_.join();
    }
}

} // namespace ui
