// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/lathe_choice.h"

#include "settings/lathe_machine.h"
#include "ui/texts/number_text.h"

namespace ui {

calc::Outcome<MachineReading> ReadProfile(const settings::LatheProfile& profile) {
    MachineReading reading;
    reading.gears = settings::GearTableOf(profile);
    reading.lead = settings::LeadScrewOf(profile.leadScrew);
    const bool millimetres = reading.lead.unit == calc::PitchUnit::Millimetres;
    const calc::Outcome<double> LeadPitchInch = calc::LeadPitchInchOf(reading.lead);
    if (!LeadPitchInch) {
        return LeadPitchInch.error();
    }
    reading.LeadPitchInch = *LeadPitchInch;
    reading.geometry = settings::GeometryOf(profile.geometry);
    reading.leadScrew = GeneralNumberText(profile.leadScrew.pitch) +
                        (millimetres ? QStringLiteral(" mm") : QStringLiteral(" Tpi"));
    return reading;
}

QString MainWindowGearsText(Language language) {
    static const PerLanguage<QString> texts{
        QStringLiteral("Les pignons de la fenêtre principale"),
        QStringLiteral("The main window's gears"),
        QStringLiteral("Die Zahnräder des Hauptfensters"),
        QStringLiteral("A főablak fogaskerekei"),
    };
    return InLanguage(texts, language);
}

QString LatheChoiceLabel(Language language) {
    static const PerLanguage<QString> texts{
        QStringLiteral("Tour\u00A0:"),
        QStringLiteral("Lathe:"),
        QStringLiteral("Drehmaschine:"),
        QStringLiteral("Eszterga:"),
    };
    return InLanguage(texts, language);
}

} // namespace ui
