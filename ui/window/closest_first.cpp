// SPDX-License-Identifier: GPL-3.0-or-later
// "Closest trains first": a context-menu choice, kept in the preferences, that
// fills the result list from the complete search instead of the classic one.
// While it is off, the result rows' tooltip names a closer mountable train when
// the complete search holds one.

#include "ui/window/vortan.h"

#include "settings/preferences.h"
#include "ui/texts/number_text.h"
#include "ui/texts/window_additions.h"

#include <QAction>
#include <QMenu>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace {

QString trainText(const calc::ResultSlot& train) {
    return QStringList{ui::GeneralNumberText(train.A), ui::GeneralNumberText(train.B),
                       ui::GeneralNumberText(train.C), ui::GeneralNumberText(train.D)}
        .join(QLatin1Char('-'));
}

} // namespace

void Vortan::installClosestFirst(QMenu& menu) {
    closestFirst_ = preferences_->flag(settings::preference::ClosestTrainsFirst, false);

    auto* choice = new QAction(this);
    choice->setObjectName(QStringLiteral("closestTrainsFirst"));
    choice->setCheckable(true);
    choice->setChecked(closestFirst_);
    menu.addAction(choice);
    connect(choice, &QAction::toggled, this, [this](bool on) {
        closestFirst_ = on;
        preferences_->setValue(settings::preference::ClosestTrainsFirst, on);
        // The rows shown come from the other list: no longer the current run.
        closerTrain_.reset();
        showCloserTrainTip();
        showWaiting();
    });

    auto name = [this, choice] {
        choice->setText(ui::WindowAdditionTextsFor(language()).closestTrainsFirst);
        showCloserTrainTip();
    };
    connect(lang, &toolkit::Label::Change, choice, name);
    name();
}

void Vortan::fillFromClosestTrains(const std::vector<calc::ResultSlot>& trains) {
    calc::ClearResultList(ResultList);
    const std::size_t count = std::min(trains.size(), ResultList.size());
    std::copy_n(trains.begin(), count, ResultList.begin());
}

void Vortan::noteCloserTrain(const std::vector<calc::ResultSlot>& trains) {
    closerTrain_.reset();
    if (trains.empty()) {
        return;
    }
    const calc::ResultSlot& closest = trains.front();
    const calc::ResultSlot& firstRow = ResultList[0];
    if (firstRow.A <= 0 || std::abs(1 - closest.Accuracy) < std::abs(1 - firstRow.Accuracy)) {
        closerTrain_ = closest;
    }
}

void Vortan::showCloserTrainTip() {
    QString tip;
    if (closerTrain_) {
        const ui::WindowAdditionTexts& texts = ui::WindowAdditionTextsFor(language());
        tip = texts.closerTrainExists.arg(trainText(*closerTrain_),
                                          ui::PercentText(1 - closerTrain_->Accuracy),
                                          texts.closestTrainsFirst);
    }
    // Every row box carries the same tip: a run that leaves it as it was
    // touches none of the 63.
    if (Numero[0]->toolTip() == tip) {
        return;
    }
    for (auto* column : {&Numero, &Gear_A, &Gear_B, &Gear_C, &Gear_D, &Marge, &Real_pitch}) {
        for (toolkit::TextBox* box : *column) {
            box->setToolTip(tip);
        }
    }
}
