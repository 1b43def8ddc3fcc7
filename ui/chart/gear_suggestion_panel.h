// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart/gear_suggestion_run.h"
#include "ui/texts/chart_texts.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

#include <array>
#include <memory>
#include <optional>

namespace ui {

// "Which gear to add": the range of tooth counts to try (remembered in the
// preferences), the search button, its progress and cancel button, and what
// the last search found: the best tooth counts, each with the pitches it
// makes exact. The search runs on a thread of its own.
class GearSuggestionPanel : public QGroupBox {
    Q_OBJECT
public:
    GearSuggestionPanel(const ChartTexts& texts, QWidget* parent);

    QSpinBox* fromTeeth = nullptr;
    QSpinBox* toTeeth = nullptr;
    QPushButton* search = nullptr;
    QPushButton* cancel = nullptr; // enabled while a search runs
    QProgressBar* progress = nullptr;
    QLabel* result = nullptr;
    // The tooth counts found, best first, one row each: the teeth, how many
    // pitches are exact with the gear, and the pitches it makes exact (the
    // designations of their rows). Rows beyond the ones found are hidden.
    QLabel* teethHeading = nullptr;
    QLabel* exactHeading = nullptr;
    QLabel* pitchesHeading = nullptr;
    std::array<QLabel*, calc::SuggestedGearCount> suggestedTeeth{};
    std::array<QLabel*, calc::SuggestedGearCount> suggestedExact{};
    std::array<QLabel*, calc::SuggestedGearCount> suggestedPitches{};

    // The range of the boxes.
    calc::ToothRange range() const;

    // Starts a search for these gears and pitches over the range of the
    // boxes; a reversed range is refused with a message.
    void start(SuggestionRequest request);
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
    // Shows the rows of the gears found, or hides them all (none).
    void showGears(const GearSuggestionRun::Outcome* outcome);
    void rememberRange() const;

    const ChartTexts* texts_;
    std::unique_ptr<GearSuggestionRun> run_;
    std::optional<GearSuggestionRun::Outcome> last_;
};

} // namespace ui
