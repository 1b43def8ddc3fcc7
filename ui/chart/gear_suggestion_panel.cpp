// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/gear_suggestion_panel.h"

#include <QGridLayout>

namespace ui {

GearSuggestionPanel::GearSuggestionPanel(const ChartTexts& texts, QWidget* parent)
    : QGroupBox(parent), texts_(&texts) {
    setObjectName(QStringLiteral("suggestionPanel"));
    auto* layout = new QGridLayout(this);
    search = new QPushButton(this);
    search->setObjectName(QStringLiteral("suggest"));
    cancel = new QPushButton(this);
    cancel->setObjectName(QStringLiteral("cancelSuggestion"));
    cancel->setEnabled(false);
    progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("suggestionProgress"));
    progress->setRange(0, 1);
    progress->setValue(0);
    result = new QLabel(this);
    result->setObjectName(QStringLiteral("suggestionResult"));
    result->setWordWrap(true);
    // The progress under the buttons, so that the panel stays narrow.
    layout->addWidget(search, 0, 0);
    layout->addWidget(cancel, 0, 1);
    layout->addWidget(progress, 1, 0, 1, 3);
    layout->addWidget(result, 2, 0, 1, 3);
    layout->setColumnStretch(2, 1);

    connect(search, &QPushButton::clicked, this, &GearSuggestionPanel::searchRequested);
    connect(cancel, &QPushButton::clicked, this, &GearSuggestionPanel::stop);
    applyTexts(texts);
}

void GearSuggestionPanel::start(const calc::GearTable& gears, const calc::LeadScrew& lead,
                                std::vector<calc::ThreadPitch> pitches,
                                const calc::BanjoGeometry& geometry) {
    if (run_) {
        return;
    }
    last_.reset();
    result->clear();
    progress->setRange(0, 1);
    progress->setValue(0);
    search->setEnabled(false);
    cancel->setEnabled(true);
    // Owned by the panel too, so that a run let go by finish() never outlives it.
    run_ = std::make_unique<GearSuggestionRun>(gears, lead, std::move(pitches), geometry, this);
    connect(run_.get(), &GearSuggestionRun::progressed, this, [this](int done, int total) {
        progress->setRange(0, total);
        progress->setValue(done);
    });
    connect(run_.get(), &GearSuggestionRun::finished, this, &GearSuggestionPanel::finish);
}

void GearSuggestionPanel::stop() {
    if (run_) {
        run_->cancel();
    }
}

void GearSuggestionPanel::finish(const GearSuggestionRun::Outcome& outcome) {
    last_ = outcome;
    // The run's thread has sent its last word and ends at once. The run goes
    // once it has finished handling the event that brought this signal.
    run_.release()->deleteLater();
    search->setEnabled(true);
    cancel->setEnabled(false);
    showOutcome();
    emit searchEnded();
}

void GearSuggestionPanel::showText(const QString& text) {
    last_.reset();
    result->setText(text);
}

void GearSuggestionPanel::applyTexts(const ChartTexts& texts) {
    texts_ = &texts;
    setTitle(texts.suggestTitle);
    search->setText(texts.suggest);
    cancel->setText(texts.cancel);
    if (last_) {
        showOutcome();
    }
}

void GearSuggestionPanel::showOutcome() {
    const ChartTexts& texts = *texts_;
    const GearSuggestionRun::Outcome& outcome = *last_;
    if (outcome.cancelled) {
        result->setText(texts.suggestionStopped);
    } else if (!outcome.suggestion) {
        result->setText(texts.noEmptySlot);
    } else if (outcome.suggestion->exactRows <= outcome.suggestion->exactRowsBefore) {
        result->setText(texts.noBetterGear.arg(outcome.suggestion->exactRowsBefore));
    } else {
        result->setText(texts.suggestion.arg(outcome.suggestion->teeth)
                            .arg(outcome.suggestion->exactRows)
                            .arg(outcome.suggestion->exactRowsBefore));
    }
}

} // namespace ui
