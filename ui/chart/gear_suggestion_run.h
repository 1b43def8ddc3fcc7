// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/chart.h"

#include <QObject>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace ui {

// One search for the gear to add, on a thread of its own so that the window
// stays responsive. Its signals arrive on the thread that made the object.
class GearSuggestionRun : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        std::optional<calc::GearSuggestion> suggestion; // none: no empty slot, or cancelled
        bool cancelled = false;
    };

    // Starts the search at once; a gear counts where its trains mount on the banjo.
    GearSuggestionRun(const calc::GearTable& gears, const calc::LeadScrew& lead,
                      std::vector<calc::ThreadPitch> pitches, const calc::BanjoGeometry& geometry,
                      QObject* parent = nullptr);
    // Cancels a search still running and waits for its thread.
    ~GearSuggestionRun() override;

    // Asks the search to stop after the rows it is working on.
    void cancel() { cancelled_ = true; }

signals:
    void progressed(int done, int total);
    void finished(const ui::GearSuggestionRun::Outcome& outcome);

private:
    std::atomic<bool> cancelled_{false};
    std::thread worker_;
};

} // namespace ui
