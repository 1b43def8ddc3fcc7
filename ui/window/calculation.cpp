// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation run of the calculate button: read the window's inputs,
// let the engine find and rework the trains, show them.

#include "ui/window/vortan.h"

#include "calc/complete_search.h"
#include "calc/run_outcome.h"
#include "calc/unit_conversion.h"
#include "settings/locale_reading.h"
#include "toolkit/message_box.h"
#include "ui/texts/language_texts.h"
#include "ui/texts/number_text.h"
#include "ui/window/machine_reading.h"

#include <cstring>
#include <memory>
#include <optional>

namespace {

// Steps 3 to 5: the gear table and the two pitches, into the window's values in
// this order. The kind of the error that stops the run there, if any: a text
// refused by the strict reading, or a fault of the checked conversions.
std::optional<calc::ErrorKind> readInputs(Vortan& w) {
    const calc::Outcome<calc::GearTable> gears = ui::ReadGearTable(w);
    if (!gears) {
        return gears.error();
    }
    w.GearTable = *gears;
    const calc::Outcome<double> lead = ui::ReadLeadPitchInch(w);
    if (!lead) {
        return lead.error();
    }
    w.LeadPitchInch = *lead;

    const std::optional<double> pitch = settings::ReadStrict(w.Pitch->text());
    if (!pitch) {
        return calc::ErrorKind::TypeMismatch;
    }
    const calc::Outcome<double> target =
        w.Metr->value() ? calc::TargetTpiFromMillimetres(*pitch) : calc::Outcome<double>(*pitch);
    if (!target) {
        return target.error();
    }
    w.TargetTpi = *target;
    return std::nullopt;
}

} // namespace

void Vortan::Calcul_Click() {
    calc::ClearResultList(ResultList);
    ScrollOffset = 0;
    // The rows' tip follows once the run has ended, in whichever way.
    closerTrain_.reset();
    if (const std::optional<calc::ErrorKind> error = readInputs(*this)) {
        showRunError(*error);
        return;
    }

    // Steps 6 to 13; the band stays known to the window also when the search
    // stops on an error.
    if (!gearMeshes_ ||
        std::memcmp(gearMeshes_->gears().data(), GearTable.data(), sizeof GearTable) != 0) {
        gearMeshes_ = std::make_unique<calc::GearMeshes>(GearTable);
    }
    const calc::RunOutcome outcome = calc::RunCalculation(*gearMeshes_, LeadPitchInch, TargetTpi);
    ResultList = outcome.run.ResultList;
    ResultCount = outcome.run.ResultCount;
    LowBound = outcome.run.LowBound;
    if (outcome.highBoundSet) {
        HighBound = outcome.run.HighBound;
    }
    // With "Closest trains first" the list is the head of the complete search,
    // whose errors alone stop the run; otherwise the classic list stays, and
    // the complete search only tells whether a closer train exists.
    if (outcome.error && !closestFirst_) {
        showRunError(*outcome.error);
        return;
    }
    const calc::CompleteOutcome complete =
        calc::CompleteSearch(*gearMeshes_, LeadPitchInch, TargetTpi);
    if (closestFirst_) {
        if (complete.error) {
            calc::ClearResultList(ResultList);
            showRunError(*complete.error);
            return;
        }
        fillFromClosestTrains(complete.trains);
    } else if (!complete.error) {
        noteCloserTrain(complete.trains);
    }
    showCloserTrainTip();
    PresentResults();
}

void Vortan::showRunError(calc::ErrorKind kind) {
    showCloserTrainTip();
    // The list was cleared when the run began: show it so, with the red frame,
    // and say what stopped the run.
    showListFromTop();
    showWaiting();

    toolkit::ShowMessage(this, QMessageBox::Warning, ui::MessagesFor(language()).errorTitle,
                         ui::ErrorKindText(kind, language()));
}
