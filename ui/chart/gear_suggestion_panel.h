// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart/gear_suggestion_run.h"
#include "ui/texts/chart_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <memory>
#include <optional>

namespace ui {

// "Which gear to add": the search button, its progress and cancel button,
// and what the last search found. The search runs on a thread of its own.
class GearSuggestionPanel : public QGroupBox {
    Q_OBJECT
public:
    GearSuggestionPanel(const ChartTexts& texts, QWidget* parent);

    QPushButton* search = nullptr;
    QPushButton* cancel = nullptr; // enabled while a search runs
    QProgressBar* progress = nullptr;
    QLabel* result = nullptr;

    // Starts a search for these gears and pitches, on this banjo.
    void start(const calc::GearTable& gears, const calc::LeadScrew& lead,
               std::vector<calc::ThreadPitch> pitches,
               const calc::BanjoGeometry& geometry = calc::DefaultGeometry);
    bool running() const { return run_ != nullptr; }
    // Cancels a search still running, as its cancel button does.
    void stop();
    // Shows a text of the window's own in the result line (an input refused).
    void showText(const QString& text);

    void applyTexts(const ChartTexts& texts);

signals:
    // The search button was clicked: the window answers with start().
    void searchRequested();
    // A search ended, found, cancelled or stopped.
    void searchEnded();

private:
    void finish(const GearSuggestionRun::Outcome& outcome);
    void showOutcome();

    const ChartTexts* texts_;
    std::unique_ptr<GearSuggestionRun> run_;
    std::optional<GearSuggestionRun::Outcome> last_;
};

} // namespace ui
