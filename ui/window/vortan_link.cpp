// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/vortan_link.h"

#include "ui/texts/number_text.h"
#include "ui/window/machine_reading.h"
#include "ui/window/vortan.h"

#include <QLocale>

namespace ui {

VortanLink::VortanLink(Vortan& window) : MainWindowLink(&window), window_(window) {
    connect(window.lang, &toolkit::Label::Change, this, &MainWindowLink::languageChanged);
    connect(window.vmm, &toolkit::TextBox::Change, this, &MainWindowLink::leadScrewChanged);
    connect(window.vtpi, &toolkit::TextBox::Change, this, &MainWindowLink::leadScrewChanged);
    for (toolkit::TextBox* gear : window.Gear_set) {
        connect(gear, &toolkit::TextBox::Change, this, &MainWindowLink::gearsChanged);
    }
    for (toolkit::OptionButton* screw : {window.mm, window.Tpi6, window.tpi}) {
        connect(screw, &toolkit::OptionButton::Click, this, &MainWindowLink::leadScrewChanged);
    }
}

QWidget& VortanLink::window() {
    return window_;
}

calc::Outcome<calc::GearTable> VortanLink::readGears() const {
    return ReadGearTable(window_);
}

calc::Outcome<calc::LeadScrew> VortanLink::readLeadScrew() const {
    return ReadLeadScrew(window_);
}

QString VortanLink::leadScrewCaption() const {
    if (window_.mm->value()) {
        return window_.vmm->text() + u' ' + window_.mm->caption().trimmed();
    }
    if (window_.tpi->value()) {
        return window_.tpi->caption();
    }
    return window_.vtpi->text() + u' ' + window_.Tpi6->caption().trimmed();
}

Language VortanLink::language() const {
    return window_.language();
}

void VortanLink::sendPitch(double pitch, calc::PitchUnit unit) {
    // Selected by the program, each option button raises its Click, which
    // records the unit's code as a click by the user does.
    if (unit == calc::PitchUnit::Millimetres) {
        window_.Metr->select();
    } else {
        window_.Impe->select();
    }
    window_.Pitch->setText(GeneralNumberText(pitch));
    window_.Calcul->click();
    window_.raise();
    window_.activateWindow();
}

void VortanLink::fillMachine(const calc::GearTable& gears, const calc::LeadScrew& lead) {
    // The gear boxes and the threads-per-inch box are read leniently: a
    // period before the decimals, whatever the locale.
    const auto lenientText = [](double value) {
        return QString::number(value, 'f', QLocale::FloatingPointShortest);
    };
    for (std::size_t i = 0; i < gears.size(); ++i) {
        window_.Gear_set[i]->setText(lenientText(gears[i]));
    }
    // The user's two lead screws: millimetres or threads per inch.
    if (lead.unit == calc::PitchUnit::Millimetres) {
        window_.mm->select();
        window_.vmm->setText(GeneralNumberText(lead.pitch));
    } else {
        window_.Tpi6->select();
        window_.vtpi->setText(lenientText(lead.pitch));
    }
}

} // namespace ui
