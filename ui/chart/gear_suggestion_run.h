// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/gear_suggestion.h"

#include <QObject>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace ui {

// What a search for the gear to add looks at.
struct SuggestionRequest {
    calc::GearTable gears;
    calc::LeadScrew lead;
    std::vector<calc::ThreadPitch> pitches;
    calc::ToothRange range = calc::DefaultSuggestedRange;
    int starts = 1;
    calc::BanjoGeometry geometry = calc::DefaultGeometry;
};

// One search for the gear to add, on a thread of its own so that the window
// stays responsive. Its signals arrive on the thread that made the object.
class GearSuggestionRun : public QObject {
    Q_OBJECT
public:
    struct Outcome {
        std::optional<calc::GearSuggestion> suggestion; // none: no empty slot, or cancelled
        bool cancelled = false;
        // What was searched, to word the finding.
        std::vector<calc::ThreadPitch> pitches;
        calc::ToothRange range = calc::DefaultSuggestedRange;
    };

    // Starts the search at once.
    explicit GearSuggestionRun(SuggestionRequest request, QObject* parent = nullptr);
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
