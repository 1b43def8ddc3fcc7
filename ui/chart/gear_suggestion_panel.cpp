// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/gear_suggestion_panel.h"

#include "settings/preferences.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QStringList>
#include <QVBoxLayout>

namespace ui {

namespace {

// The range remembered from last time; the default one when none was, or
// when what was kept is not a range the search accepts.
calc::ToothRange rememberedRange() {
    const settings::Preferences preferences;
    const calc::ToothRange range{
        preferences.value(settings::preference::ChartSuggestFrom, calc::DefaultSuggestedRange.from)
            .toInt(),
        preferences.value(settings::preference::ChartSuggestTo, calc::DefaultSuggestedRange.to)
            .toInt()};
    return calc::IsSuggestedRange(range) ? range : calc::DefaultSuggestedRange;
}

QSpinBox* teethBox(const QString& name, int value, QWidget* parent) {
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(calc::SmallestSuggestedTeeth, calc::LargestSuggestedTeeth);
    box->setValue(value);
    // A count typed beyond a bound stands for the bound.
    box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    return box;
}

QLabel* cellLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

GearSuggestionPanel::GearSuggestionPanel(const ChartTexts& texts, QWidget* parent)
    : QGroupBox(parent), texts_(&texts) {
    setObjectName(QStringLiteral("suggestionPanel"));
    const calc::ToothRange remembered = rememberedRange();
    fromTeeth = teethBox(QStringLiteral("suggestFromTeeth"), remembered.from, this);
    toTeeth = teethBox(QStringLiteral("suggestToTeeth"), remembered.to, this);
    auto* fromLabel = new QLabel(this);
    fromLabel->setObjectName(QStringLiteral("suggestFromLabel"));
    fromLabel->setBuddy(fromTeeth);
    auto* toLabel = new QLabel(this);
    toLabel->setObjectName(QStringLiteral("suggestToLabel"));
    toLabel->setBuddy(toTeeth);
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

    // The gears found: a heading row, then one row per tooth count.
    auto* found = new QGridLayout;
    teethHeading = cellLabel(QStringLiteral("suggestedTeethHeading"), this);
    exactHeading = cellLabel(QStringLiteral("suggestedExactHeading"), this);
    pitchesHeading = cellLabel(QStringLiteral("suggestedPitchesHeading"), this);
    // The counts' headings stand over their numbers, on the right.
    teethHeading->setAlignment(Qt::AlignRight | Qt::AlignTop);
    exactHeading->setAlignment(Qt::AlignRight | Qt::AlignTop);
    found->addWidget(teethHeading, 0, 0);
    found->addWidget(exactHeading, 0, 1);
    found->addWidget(pitchesHeading, 0, 2);
    for (int k = 0; k < calc::SuggestedGearCount; ++k) {
        const std::size_t row = static_cast<std::size_t>(k);
        const QString index = QStringLiteral("(%1)").arg(k);
        suggestedTeeth[row] = cellLabel(QStringLiteral("suggestedTeeth") + index, this);
        suggestedTeeth[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        suggestedExact[row] = cellLabel(QStringLiteral("suggestedExact") + index, this);
        suggestedExact[row]->setAlignment(Qt::AlignRight | Qt::AlignTop);
        suggestedPitches[row] = cellLabel(QStringLiteral("suggestedPitches") + index, this);
        suggestedPitches[row]->setWordWrap(true);
        found->addWidget(suggestedTeeth[row], k + 1, 0);
        found->addWidget(suggestedExact[row], k + 1, 1);
        found->addWidget(suggestedPitches[row], k + 1, 2);
    }
    found->setColumnStretch(2, 1);

    auto* rangeRow = new QHBoxLayout;
    rangeRow->addWidget(fromLabel);
    rangeRow->addWidget(fromTeeth);
    rangeRow->addWidget(toLabel);
    rangeRow->addWidget(toTeeth);
    rangeRow->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(search);
    buttons->addWidget(cancel);
    buttons->addStretch();
    // The progress under the buttons, so that the panel stays narrow.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(rangeRow);
    layout->addLayout(buttons);
    layout->addWidget(progress);
    layout->addWidget(result);
    layout->addLayout(found);
    showGears(nullptr);

    connect(search, &QPushButton::clicked, this, &GearSuggestionPanel::searchRequested);
    connect(cancel, &QPushButton::clicked, this, &GearSuggestionPanel::stop);
    for (QSpinBox* box : {fromTeeth, toTeeth}) {
        connect(box, &QSpinBox::valueChanged, this, &GearSuggestionPanel::rememberRange);
    }
    applyTexts(texts);
}

calc::ToothRange GearSuggestionPanel::range() const {
    return {fromTeeth->value(), toTeeth->value()};
}

void GearSuggestionPanel::rememberRange() const {
    settings::Preferences preferences;
    preferences.setValue(settings::preference::ChartSuggestFrom, fromTeeth->value());
    preferences.setValue(settings::preference::ChartSuggestTo, toTeeth->value());
}

void GearSuggestionPanel::start(SuggestionRequest request) {
    if (run_) {
        return;
    }
    request.range = range();
    if (!calc::IsSuggestedRange(request.range)) {
        showText(texts_->rangeReversed);
        return;
    }
    last_.reset();
    result->clear();
    showGears(nullptr);
    progress->setRange(0, 1);
    progress->setValue(0);
    search->setEnabled(false);
    cancel->setEnabled(true);
    // Owned by the panel too, so that a run let go by finish() never outlives it.
    run_ = std::make_unique<GearSuggestionRun>(std::move(request), this);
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
    showGears(nullptr);
    result->setText(text);
}

void GearSuggestionPanel::applyTexts(const ChartTexts& texts) {
    texts_ = &texts;
    setTitle(texts.suggestTitle);
    findChild<QLabel*>(QStringLiteral("suggestFromLabel"))->setText(texts.suggestFrom);
    findChild<QLabel*>(QStringLiteral("suggestToLabel"))->setText(texts.suggestTo);
    search->setText(texts.suggest);
    cancel->setText(texts.cancel);
    teethHeading->setText(texts.suggestedTeeth);
    exactHeading->setText(texts.suggestedExact);
    pitchesHeading->setText(texts.suggestedPitches);
    if (last_) {
        showOutcome();
    }
}

void GearSuggestionPanel::showOutcome() {
    const ChartTexts& texts = *texts_;
    const GearSuggestionRun::Outcome& outcome = *last_;
    showGears(nullptr);
    if (outcome.cancelled) {
        result->setText(texts.suggestionStopped);
        return;
    }
    if (!outcome.suggestion) {
        result->setText(texts.noEmptySlot);
        return;
    }
    const calc::GearSuggestion& suggestion = *outcome.suggestion;
    const int exactNow = static_cast<int>(suggestion.exactRowsBefore.size());
    if (suggestion.best.empty()) {
        result->setText(
            texts.noBetterGear.arg(outcome.range.from).arg(outcome.range.to).arg(exactNow));
        return;
    }
    result->setText(texts.suggestionFound.arg(exactNow)
                        .arg(outcome.pitches.size())
                        .arg(outcome.range.from)
                        .arg(outcome.range.to));
    showGears(&outcome);
}

void GearSuggestionPanel::showGears(const GearSuggestionRun::Outcome* outcome) {
    const std::vector<calc::SuggestedGear> none;
    const std::vector<calc::SuggestedGear>& best =
        outcome && outcome->suggestion ? outcome->suggestion->best : none;
    for (QLabel* heading : {teethHeading, exactHeading, pitchesHeading}) {
        heading->setVisible(!best.empty());
    }
    for (std::size_t row = 0; row < suggestedTeeth.size(); ++row) {
        const bool shown = row < best.size();
        for (QLabel* cell : {suggestedTeeth[row], suggestedExact[row], suggestedPitches[row]}) {
            cell->setVisible(shown);
            cell->clear();
        }
        if (!shown) {
            continue;
        }
        const calc::SuggestedGear& gear = best[row];
        QStringList names;
        for (const int made :
             calc::RowsMadeExact(outcome->suggestion->exactRowsBefore, gear.exactRows)) {
            names << QString::fromStdString(
                outcome->pitches[static_cast<std::size_t>(made)].designation);
        }
        suggestedTeeth[row]->setText(QString::number(gear.teeth));
        suggestedExact[row]->setText(QString::number(gear.exactRows.size()));
        suggestedPitches[row]->setText(names.join(QStringLiteral(", ")));
    }
}

} // namespace ui
