// SPDX-License-Identifier: GPL-3.0-or-later
// The unit and lead-screw choices record their codes; the gear list opens
// for editing and closes again.

#include "ui/window/vortan.h"

void Vortan::Metr_Click() {
    FILET_CHOIX->setCaption(QStringLiteral("1"));
}

void Vortan::Impe_Click() {
    FILET_CHOIX->setCaption(QStringLiteral("2"));
}

void Vortan::mm_Click() {
    LSP_CHOIX->setCaption(QStringLiteral("1"));
}

void Vortan::tpi_Click() {
    LSP_CHOIX->setCaption(QStringLiteral("2"));
}

void Vortan::Tpi6_Click() {
    LSP_CHOIX->setCaption(QStringLiteral("3"));
}

void Vortan::Mod_gear_Click() {
    for (toolkit::TextBox* box : Gear_set) {
        box->setLocked(false);
    }
}

void Vortan::Mod_fin_Click() {
    for (toolkit::TextBox* box : Gear_set) {
        box->setLocked(true);
    }
}
