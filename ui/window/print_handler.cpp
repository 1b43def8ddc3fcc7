// SPDX-License-Identifier: GPL-3.0-or-later
// The print button: fill the report page from the window and print it.

#include "ui/window/vortan.h"

#include "report/rapport.h"
#include "report/report_printer.h"
#include "toolkit/message_box.h"
#include "ui/texts/print_messages.h"

void Vortan::Imprimer_Click() {
    Rapport& page = report();

    // The lead screw as entered. The fixed 16 threads-per-inch screw has no
    // value box: its caption alone names it.
    if (mm->value()) {
        page.ls->setCaption(vmm->text() + mm->caption());
    } else if (tpi->value()) {
        page.ls->setCaption(tpi->caption());
    } else {
        page.ls->setCaption(vtpi->text() + Tpi6->caption());
    }

    page.ptc->setCaption(Pitch->text() + QString(11, u' ') +
                         (Impe->value() ? Impe->caption() : Metr->caption()));

    for (std::size_t k = 0; k < Numero.size(); ++k) {
        page.Numero[k]->setText(Numero[k]->text());
        page.Gear_A[k]->setText(Gear_A[k]->text());
        page.Gear_B[k]->setText(Gear_B[k]->text());
        page.Gear_C[k]->setText(Gear_C[k]->text());
        page.Gear_D[k]->setText(Gear_D[k]->text());
        page.Marge[k]->setText(Marge[k]->text());
        page.Real_pitch[k]->setText(Real_pitch[k]->text());
    }

    const std::optional<ui::PrintMessage> message =
        ui::PrintMessageFor(PrintReport(page), language());
    if (message) {
        toolkit::ShowMessage(this,
                             message->warning ? QMessageBox::Warning : QMessageBox::Information,
                             message->title, message->text);
    }
}
