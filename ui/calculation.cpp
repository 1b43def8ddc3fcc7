// The calculation run of the calculate button: read the window's inputs,
// let the engine find and rework the trains, show them.

#include "ui/vortan.h"

#include "calc/gear_calc.h"
#include "ui/language_texts.h"
#include "ui/number_text.h"

#include <string_view>

namespace {

double readLenient(const toolkit::TextBox* box) {
    const QByteArray text = box->text().toUtf8();
    return calc::ReadLenient(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

} // namespace

void Vortan::Calcul_Click() {
    try {
        calc::ClearResultList(ResultList);
        ScrollOffset = 0;

        for (std::size_t i = 0; i < Gear_set.size(); ++i) {
            GearTable[i] = readLenient(Gear_set[i]);
        }

        if (mm->value()) {
            LeadPitchInch = calc::LeadPitchFromMillimetres(ui::ReadStrict(vmm->text()));
        } else if (tpi->value()) {
            LeadPitchInch = calc::SixteenTpiLeadPitch;
        } else {
            LeadPitchInch = calc::LeadPitchFromThreadsPerInch(readLenient(vtpi));
        }

        if (Metr->value()) {
            TargetTpi = calc::TargetTpiFromMillimetres(ui::ReadStrict(Pitch->text()));
        } else {
            TargetTpi = ui::ReadStrict(Pitch->text());
        }

        // The band, as the engine sets it too: known to the window also when
        // the search stops on an error.
        LowBound = calc::LowBoundOf(TargetTpi);
        ResultCount = 0;
        HighBound = calc::HighBoundOf(TargetTpi);

        const calc::CalculationRun run = calc::CalculateTrains(GearTable, LeadPitchInch, TargetTpi);
        ResultList = run.ResultList;
        ResultCount = run.ResultCount;
        LowBound = run.LowBound;
        HighBound = run.HighBound;
    } catch (const calc::RunError& error) {
        ShowRunError(error.kind());
        return;
    }
    PresentResults();
}

void Vortan::ShowRunError(calc::ErrorKind kind) {
    // The list was cleared when the run began: show it so, with the red frame,
    // and say what stopped the run.
    ShowListFromTop();
    ShowWaiting();

    const ui::MessageTexts& messages = ui::MessagesForCode(lang->caption());
    QString text;
    switch (kind) {
    case calc::ErrorKind::TypeMismatch:
        text = messages.typeMismatch;
        break;
    case calc::ErrorKind::DivisionByZero:
        text = messages.divisionByZero;
        break;
    case calc::ErrorKind::Overflow:
        text = messages.overflow;
        break;
    case calc::ErrorKind::InvalidOperation:
        text = messages.invalidOperation;
        break;
    }
    ShowMessage(messages.errorTitle, text, true);
}
