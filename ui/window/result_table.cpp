// SPDX-License-Identifier: GPL-3.0-or-later
// The nine rows of the result table, their scroll bar, and the pitch box's
// switch between the prompt and the calculate button.

#include "ui/window/vortan.h"

#include "calc/unit_conversion.h"
#include "ui/texts/number_text.h"

#include <cmath>
#include <limits>

namespace {

constexpr int RowCount = 9;

// The real pitch of a train cutting `tpi` threads per inch, to five decimals:
// in millimetres rounded half up, in threads per inch cut off.
double shownRealPitch(double tpi, bool metric) {
    if (metric) {
        // Beyond the range of a double: shown as the plain arithmetic gives it.
        const calc::Outcome<double> checked = calc::RealPitchMillimetres(tpi);
        const double millimetres = checked ? *checked : std::numeric_limits<double>::infinity();
        return std::floor(millimetres * 100000 + 0.5) / 100000;
    }
    return std::floor(tpi * 100000) / 100000;
}

} // namespace

void Vortan::PresentResults() {
    showListFromTop();
    temoin_attend->hide();
    temoin_OK->show();
}

void Vortan::showListFromTop() {
    ResultCount = 0;
    for (const calc::ResultSlot& slot : ResultList) {
        if (slot.A > 0) {
            ResultCount = ResultCount + 1;
        }
    }
    // Either write may raise VScroll1's Change, which redraws the rows at once.
    VScroll1->setMaximum(ResultCount > RowCount ? static_cast<int>(ResultCount - RowCount) : 0);
    VScroll1->setValue(0);
    ScrollOffset = VScroll1->value();
    ShowResultRows();
}

void Vortan::ShowResultRows() {
    const bool metric = Metr->value();
    for (int row = 0; row < RowCount; ++row) {
        const double s = ScrollOffset + row;
        const bool filled = s <= calc::LastResultSlot && ResultList[static_cast<int>(s)].A > 0;
        if (!filled) {
            for (auto* column :
                 {&Numero, &Gear_A, &Gear_B, &Gear_C, &Gear_D, &Marge, &Real_pitch}) {
                (*column)[row]->clear();
            }
            continue;
        }
        const calc::ResultSlot& slot = ResultList[static_cast<int>(s)];
        Numero[row]->setText(ui::GeneralNumberText(s + 1));
        Gear_A[row]->setText(ui::GeneralNumberText(slot.A));
        Gear_B[row]->setText(ui::GeneralNumberText(slot.B));
        Gear_C[row]->setText(ui::GeneralNumberText(slot.C));
        Gear_D[row]->setText(ui::GeneralNumberText(slot.D));
        Marge[row]->setText(ui::PercentText(1 - slot.Accuracy));
        Real_pitch[row]->setText(ui::GeneralNumberText(shownRealPitch(slot.RealTpi, metric)));
    }
}

void Vortan::VScroll1_Change() {
    ScrollOffset = VScroll1->position();
    ShowResultRows();
}

void Vortan::VScroll1_Scroll() {
    ScrollOffset = VScroll1->position();
    ShowResultRows();
}

void Vortan::Pitch_Change() {
    if (Pitch->text().isEmpty()) {
        Pr->show();
        Calcul->hide();
    } else {
        Pr->hide();
        Calcul->show();
    }
    showWaiting();
}

void Vortan::showWaiting() {
    temoin_OK->hide();
    temoin_attend->show();
}
