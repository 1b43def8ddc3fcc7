// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/lathe_choice.h"

#include "ui/texts/number_text.h"

namespace ui {

calc::Outcome<MachineReading> ReadProfile(const settings::LatheProfile& profile) {
    MachineReading reading;
    for (std::size_t i = 0; i < profile.gears.size() && i < calc::SingleGearCount; ++i) {
        reading.gears[i] = profile.gears[i];
    }
    for (std::size_t i = 0; i < profile.combos.size() && i < settings::kProfileComboPairs; ++i) {
        reading.gears[calc::FirstComboSlot + 2 * i] = profile.combos[i][0];
        reading.gears[calc::FirstComboSlot + 2 * i + 1] = profile.combos[i][1];
    }
    const bool millimetres =
        profile.leadScrew.unit == settings::ProfileLeadScrew::Unit::Millimetres;
    reading.lead = {profile.leadScrew.pitch,
                    millimetres ? calc::PitchUnit::Millimetres : calc::PitchUnit::ThreadsPerInch};
    const calc::Outcome<double> LeadPitchInch = calc::LeadPitchInchOf(reading.lead);
    if (!LeadPitchInch) {
        return LeadPitchInch.error();
    }
    reading.LeadPitchInch = *LeadPitchInch;
    reading.geometry = GeometryOfProfile(profile.geometry);
    reading.leadScrew = GeneralNumberText(profile.leadScrew.pitch) +
                        (millimetres ? QStringLiteral(" mm") : QStringLiteral(" Tpi"));
    return reading;
}

calc::BanjoGeometry GeometryOfProfile(const settings::ProfileGeometry& g) {
    calc::BanjoGeometry geometry;
    geometry.module = g.module;
    geometry.axisDistance = g.axisDistance;
    geometry.shortestCentres = g.shortestCentres;
    geometry.shaftClearance = g.shaftClearance;
    geometry.longestCentres = g.longestCentres;
    geometry.largestDiameter = g.largestDiameter;
    geometry.checksPlacement = true;
    return geometry;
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
