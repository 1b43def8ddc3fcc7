// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_check_panel.h"

#include "ui/chart/elided_label.h"

#include "calc/exact_pitch.h"
#include "calc/train_check.h"
#include "settings/locale_reading.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "ui/chart/chart_inputs.h"
#include "ui/chart/chart_rows.h"
#include "ui/texts/banjo_statement_texts.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/number_text.h"
#include "ui/window/main_window_link.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

namespace ui {

TrainCheckPanel::TrainCheckPanel(const MainWindowLink& main, QWidget* parent)
    : QGroupBox(parent), main_(main), texts_(&ChartTextsFor(main.language())) {
    setObjectName(QStringLiteral("checkPanel"));
    auto* layout = new QGridLayout(this);

    auto* gears = new QHBoxLayout;
    const std::array<std::pair<QLineEdit**, const char*>, 4> boxes{
        {{&A, "A"}, {&B, "B"}, {&C, "C"}, {&D, "D"}}};
    for (const auto& [box, name] : boxes) {
        auto* letter = new QLabel(QString::fromLatin1(name), this);
        *box = new QLineEdit(this);
        (*box)->setObjectName(QStringLiteral("check") + QString::fromLatin1(name));
        (*box)->setMaximumWidth(48);
        (*box)->setAlignment(Qt::AlignCenter);
        letter->setBuddy(*box);
        gears->addWidget(letter);
        gears->addWidget(*box);
        connect(*box, &QLineEdit::textChanged, this, &TrainCheckPanel::recheck);
    }
    gears->addStretch();
    layout->addLayout(gears, 0, 0, 1, 2);

    auto* pitchRow = new QHBoxLayout;
    auto* pitchLabel = new QLabel(this);
    pitchLabel->setObjectName(QStringLiteral("checkPitchLabel"));
    wantedPitch = new QLineEdit(this);
    wantedPitch->setObjectName(QStringLiteral("checkPitch"));
    wantedPitch->setMaximumWidth(80);
    pitchLabel->setBuddy(wantedPitch);
    wantedUnit = new QComboBox(this);
    wantedUnit->setObjectName(QStringLiteral("checkUnit"));
    wantedUnit->addItems({QString(), QString()});
    pitchRow->addWidget(pitchLabel);
    pitchRow->addWidget(wantedPitch);
    pitchRow->addWidget(wantedUnit);
    pitchRow->addStretch();
    layout->addLayout(pitchRow, 1, 0, 1, 2);
    connect(wantedPitch, &QLineEdit::textChanged, this, &TrainCheckPanel::recheck);
    connect(wantedUnit, &QComboBox::currentIndexChanged, this, &TrainCheckPanel::recheck);

    cut = new ElidedLabel(this);
    cut->setObjectName(QStringLiteral("checkCut"));
    deviation = new ElidedLabel(this);
    deviation->setObjectName(QStringLiteral("checkDeviation"));
    layout->addWidget(cut, 2, 0, 1, 2);
    layout->addWidget(deviation, 3, 0, 1, 2);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        rules[i] = new QLabel(this);
        rules[i]->setObjectName(QStringLiteral("fitRule(%1)").arg(i + 1));
        rules[i]->setWordWrap(true);
        results[i] = new QLabel(this);
        results[i]->setObjectName(QStringLiteral("fitResult(%1)").arg(i + 1));
        results[i]->setFont(toolkit::boldFont(toolkit::FontSize::Small));
        layout->addWidget(results[i], 4 + static_cast<int>(i), 0, Qt::AlignLeft | Qt::AlignTop);
        layout->addWidget(rules[i], 4 + static_cast<int>(i), 1);
    }
    fitLength = new QLabel(this);
    fitLength->setObjectName(QStringLiteral("checkFitLength"));
    dialAdvice = new QLabel(this);
    dialAdvice->setObjectName(QStringLiteral("checkDial"));
    indexing = new QLabel(this);
    indexing->setObjectName(QStringLiteral("checkIndexing"));
    int row = 4 + static_cast<int>(rules.size());
    for (QLabel* answer : {fitLength, dialAdvice, indexing}) {
        answer->setWordWrap(true);
        layout->addWidget(answer, row++, 0, 1, 2);
    }
    layout->setColumnStretch(1, 1);

    // The pitch cut follows the main window's lead screw as it is edited.
    connect(&main, &MainWindowLink::leadScrewChanged, this, &TrainCheckPanel::recheck);
    applyTexts(*texts_);
}

void TrainCheckPanel::applyTexts(const ChartTexts& texts) {
    texts_ = &texts;
    setTitle(texts.checkTitle);
    findChild<QLabel*>(QStringLiteral("checkPitchLabel"))->setText(texts.checkPitch);
    wantedUnit->setItemText(0, texts.millimetres);
    wantedUnit->setItemText(1, texts.threadsPerInch);
    const QFontMetrics metrics(results[0]->font());
    const int resultWidth =
        std::max(metrics.horizontalAdvance(texts.passed), metrics.horizontalAdvance(texts.failed));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        rules[i]->setText(QStringLiteral("%1. ").arg(i + 1) + texts.fitRules[i]);
        results[i]->setMinimumWidth(resultWidth + 4);
    }
    recheck();
}

void TrainCheckPanel::setTrain(const calc::ResultSlot& train) {
    A->setText(GeneralNumberText(train.A));
    B->setText(GeneralNumberText(train.B));
    C->setText(GeneralNumberText(train.C));
    D->setText(GeneralNumberText(train.D));
}

void TrainCheckPanel::setWantedPitch(double pitch, calc::PitchUnit unit) {
    wantedUnit->setCurrentIndex(unit == calc::PitchUnit::Millimetres ? 0 : 1);
    wantedPitch->setText(GeneralNumberText(pitch));
}

void TrainCheckPanel::setThreading(const calc::Threading& threading) {
    threading_ = threading;
    recheck();
}

void TrainCheckPanel::clearResults() {
    deviation->clear();
    fitLength->clear();
    dialAdvice->clear();
    indexing->clear();
    for (QLabel* result : results) {
        result->clear();
    }
}

TrainCheckPanel::CheckedTrain TrainCheckPanel::checkOf(const std::array<double, 4>& teeth) const {
    CheckedTrain checked;
    const calc::Outcome<MachineReading> reading = lathe_ ? *lathe_ : ReadMachine(main_);
    if (!reading) {
        checked.check.error = reading.error();
        return checked;
    }
    const calc::PitchUnit unit = wantedUnit->currentIndex() == 0 ? calc::PitchUnit::Millimetres
                                                                 : calc::PitchUnit::ThreadsPerInch;
    std::optional<double> target;
    const std::optional<double> pitch = settings::ReadStrict(wantedPitch->text());
    const calc::ThreadPitch thread{std::string(), pitch.value_or(0), unit};
    checked.thread = thread;
    if (pitch) {
        const calc::Outcome<double> targetTpi =
            calc::TargetTpiOf(calc::LeadOfThread(thread, threading_.starts));
        if (!targetTpi) {
            checked.check.error = targetTpi.error();
            return checked;
        }
        target = *targetTpi;
    }
    checked.check =
        calc::CheckTrain(teeth[0], teeth[1], teeth[2], teeth[3], reading->LeadPitchInch, target);
    if (!checked.check.error && geometry_ != calc::DefaultGeometry) {
        // The same tests on the lathe's own banjo.
        const calc::ResultSlot train{teeth[0], teeth[1], teeth[2], teeth[3], 0, 0};
        const auto statements = calc::StateBanjoTests(train, geometry_);
        if (!statements) {
            checked.check.error = statements.error();
        } else {
            for (std::size_t i = 0; i < checked.check.fitPassed.size(); ++i) {
                checked.check.fitPassed[i] = (*statements)[i].passed;
            }
            checked.statements = *statements;
        }
    }
    if (!checked.check.error) {
        const calc::ResultSlot train{teeth[0],
                                     teeth[1],
                                     teeth[2],
                                     teeth[3],
                                     checked.check.Accuracy.value_or(0),
                                     checked.check.RealTpi};
        checked.answers = calc::AnswerTrain(
            train, reading->lead, target ? std::optional<calc::ThreadPitch>(thread) : std::nullopt,
            threading_);
        checked.exact = checked.answers.exact;
    }
    return checked;
}

void TrainCheckPanel::setLathe(std::optional<calc::Outcome<MachineReading>> machine,
                               const calc::BanjoGeometry& geometry) {
    lathe_ = std::move(machine);
    geometry_ = geometry;
    recheck();
}

std::optional<calc::ResultSlot> TrainCheckPanel::trainInBoxes() const {
    std::array<double, 4> teeth{};
    const std::array<QLineEdit*, 4> boxes{A, B, C, D};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::optional<double> value = settings::ReadStrict(boxes[i]->text());
        if (!value) {
            return std::nullopt;
        }
        teeth[i] = *value;
    }
    return calc::ResultSlot{teeth[0], teeth[1], teeth[2], teeth[3], 0, 0};
}

void TrainCheckPanel::recheck() {
    showCheck();
    emit rechecked();
}

void TrainCheckPanel::showCheck() {
    const ChartTexts& texts = *texts_;
    const std::optional<calc::ResultSlot> train = trainInBoxes();
    if (!train) {
        // The first box without a number, by its letter.
        const std::array<QLineEdit*, 4> boxes{A, B, C, D};
        const auto* unread = std::find_if(boxes.begin(), boxes.end(), [](const QLineEdit* box) {
            return !settings::ReadStrict(box->text());
        });
        const auto letter = static_cast<char16_t>(u'A' + (unread - boxes.begin()));
        cut->setText(texts.checkNotNumber.arg(QChar(letter)));
        clearResults();
        return;
    }
    const std::array<double, 4> teeth{train->A, train->B, train->C, train->D};

    const CheckedTrain checked = checkOf(teeth);
    const calc::TrainCheck& check = checked.check;
    std::optional<calc::ErrorKind> error = check.error;
    // A wanted pitch written but not as a number is told how to write it.
    const bool pitchUnread =
        !wantedPitch->text().trimmed().isEmpty() && !settings::ReadStrict(wantedPitch->text());
    QString deviationText =
        pitchUnread ? texts.checkPitchNotNumber.arg(GeneralNumberText(1.25)) : texts.checkNoPitch;
    if (!error && check.Accuracy) {
        // The deviation's product is a step of the check: its overflow stops it too.
        const calc::Outcome<QString> shown = DeviationText(*check.Accuracy, checked.exact);
        if (shown) {
            deviationText = texts.checkDeviation.arg(*shown);
        } else {
            error = shown.error();
        }
    }
    if (error) {
        cut->setText(ErrorKindText(*error, main_.language()));
        clearResults();
        return;
    }
    // CheckTrain has worked out the real pitch in millimetres, so neither text faults.
    const QString cutText =
        texts.checkCut.arg(*RealPitchText(check.RealTpi, calc::PitchUnit::Millimetres, texts),
                           *RealPitchText(check.RealTpi, calc::PitchUnit::ThreadsPerInch, texts));
    cut->setText(cutText);
    deviation->setText(deviationText);
    fitLength->setText(FitText(checked.answers, texts));
    dialAdvice->setText(threading_.dial ? DialText(checked.answers, *threading_.dial, texts)
                                        : QString());
    // Without a pitch the top slide's advance is named by the pitch cut.
    const calc::ThreadPitch thread =
        checked.thread.pitch > 0
            ? checked.thread
            : calc::ThreadPitch{std::string(), check.RealPitchMm / threading_.starts,
                                calc::PitchUnit::Millimetres};
    indexing->setText(IndexText(checked.answers, thread, threading_.starts, texts));
    for (std::size_t i = 0; i < rules.size(); ++i) {
        // A named lathe's tests with its own numbers; else the five rules.
        rules[i]->setText(QStringLiteral("%1. ").arg(i + 1) +
                          (checked.statements
                               ? BanjoStatementText(main_.language(), (*checked.statements)[i])
                               : texts.fitRules[i]));
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
        const bool passed = check.fitPassed[i];
        results[i]->setText(passed ? texts.passed : texts.failed);
        toolkit::setForeground(results[i], passed ? QColor(0, 128, 0) : toolkit::Red);
    }
}

} // namespace ui
