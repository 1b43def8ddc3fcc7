// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_list_panel.h"

#include "calc/banjo_geometry.h"
#include "calc/complete_search.h"
#include "calc/exact_pitch.h"
#include "calc/outcome.h"
#include "ui/chart/chart_rows.h"
#include "ui/chart/elided_label.h"
#include "ui/chart/table_keys.h"
#include "ui/texts/language_texts.h"

#include <QHeaderView>
#include <QVBoxLayout>

namespace ui {

TrainListPanel::TrainListPanel(QWidget* parent) : QGroupBox(parent) {
    setObjectName(QStringLiteral("trainListPanel"));
    summary = new ElidedLabel(this);
    summary->setObjectName(QStringLiteral("trainListSummary"));
    trains = new QTableWidget(0, ColumnCount, this);
    trains->setObjectName(QStringLiteral("trainList"));
    trains->setEditTriggers(QAbstractItemView::NoEditTriggers);
    trains->setSelectionBehavior(QAbstractItemView::SelectRows);
    trains->verticalHeader()->setVisible(false);
    trains->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    trains->horizontalHeader()->setStretchLastSection(true);
    AddTableKeys(*trains);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(trains, 1);
}

void TrainListPanel::showPitch(const calc::ThreadPitch& thread, const MachineReading& machine,
                               int starts) {
    thread_ = thread;
    error_.reset();
    list_.clear();
    marks_.clear();
    const calc::ThreadPitch lead = calc::LeadOfThread(thread, starts);
    const calc::Outcome<double> TargetTpi = calc::TargetTpiOf(lead);
    if (!TargetTpi) {
        error_ = TargetTpi.error();
        showList();
        return;
    }
    calc::CompleteOutcome outcome =
        calc::CompleteSearch(machine.gears, machine.LeadPitchInch, *TargetTpi, machine.geometry);
    if (outcome.error) {
        error_ = outcome.error;
        showList();
        return;
    }
    list_ = std::move(outcome.trains);
    // The search has already run these tests, on the machine's banjo, on every
    // train it kept.
    const calc::FitBounds bounds = calc::FitBoundsOf(machine.geometry);
    calc::Outcome<std::vector<TrainMarks>> marks = calc::OutcomeOf([&] {
        std::vector<TrainMarks> all;
        for (const calc::ResultSlot& train : list_) {
            TrainMarks one{calc::IsExactTrain(train, machine.lead, thread, starts), {}};
            for (int test = 1; test <= calc::FitTestCount; ++test) {
                one.fitted[static_cast<std::size_t>(test - 1)] =
                    calc::PassesBanjoTest(train, bounds, test);
            }
            all.push_back(one);
        }
        return all;
    });
    if (marks) {
        marks_ = std::move(*marks);
    } else {
        error_ = marks.error();
        list_.clear();
    }
    showList();
}

void TrainListPanel::clearList() {
    thread_.reset();
    error_.reset();
    list_.clear();
    marks_.clear();
    showList();
}

void TrainListPanel::applyTexts(const ChartTexts& texts, Language language) {
    texts_ = &texts;
    language_ = language;
    QStringList headings{texts.train, texts.deviation, texts.realPitch};
    for (int test = 1; test <= calc::FitTestCount; ++test) {
        headings << texts.listFitTest.arg(test);
    }
    trains->setHorizontalHeaderLabels(headings);
    for (int test = 1; test <= calc::FitTestCount; ++test) {
        trains->horizontalHeaderItem(2 + test)->setToolTip(
            texts.fitRules[static_cast<std::size_t>(test - 1)]);
    }
    showList();
}

void TrainListPanel::showList() {
    if (!texts_) {
        return;
    }
    const ChartTexts& t = *texts_;
    setTitle(t.listTitle);
    trains->setRowCount(0);
    if (!thread_) {
        summary->setText(t.listChooseRow);
        return;
    }
    const QString designation = QString::fromStdString(thread_->designation);
    if (error_) {
        summary->setText(designation + QStringLiteral(": ") + ErrorKindText(*error_, language_));
        return;
    }
    if (list_.empty()) {
        summary->setText(t.listNone.arg(designation));
        return;
    }
    summary->setText(t.listCount.arg(designation).arg(list_.size()));
    trains->setRowCount(static_cast<int>(list_.size()));
    for (std::size_t r = 0; r < list_.size(); ++r) {
        const calc::ResultSlot& train = list_[r];
        const calc::Outcome<QString> deviation = DeviationText(train.Accuracy, marks_[r].exact);
        const calc::Outcome<QString> realPitch = RealPitchText(train.RealTpi, thread_->unit, t);
        QStringList cells{TrainText(train, t), deviation ? *deviation : t.rowStopped,
                          realPitch ? *realPitch : t.rowStopped};
        for (const bool fitted : marks_[r].fitted) {
            cells << (fitted ? t.passed : t.failed);
        }
        for (int c = 0; c < ColumnCount; ++c) {
            auto* item = new QTableWidgetItem(cells[c]);
            if (c > 0) {
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            }
            trains->setItem(static_cast<int>(r), c, item);
        }
    }
}

} // namespace ui
