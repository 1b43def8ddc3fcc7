// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_inputs.h"

#include "formats/pitch_grammar.h"
#include "settings/locale_reading.h"
#include "ui/texts/number_text.h"
#include "ui/window/main_window_link.h"

#include <QStringList>

namespace ui {

calc::Outcome<MachineReading> ReadMachine(const MainWindowLink& main) {
    const calc::Outcome<calc::GearTable> gears = main.readGears();
    if (!gears) {
        return gears.error();
    }
    const calc::Outcome<calc::LeadScrew> lead = main.readLeadScrew();
    if (!lead) {
        return lead.error();
    }
    const calc::Outcome<double> LeadPitchInch = calc::LeadPitchInchOf(*lead);
    if (!LeadPitchInch) {
        return LeadPitchInch.error();
    }
    MachineReading reading;
    reading.gears = *gears;
    reading.lead = *lead;
    reading.LeadPitchInch = *LeadPitchInch;
    reading.leadScrew = main.leadScrewCaption();
    return reading;
}

QString SingleGearsText(const calc::GearTable& gears) {
    QStringList words;
    for (int i = 0; i < calc::SingleGearCount; ++i) {
        if (gears[i] != 0) {
            words << GeneralNumberText(gears[i]);
        }
    }
    return words.join(u' ');
}

QString ComboPairsText(const calc::GearTable& gears) {
    QStringList words;
    for (std::size_t i = calc::FirstComboSlot; i + 1 < gears.size(); i += 2) {
        if (gears[i] != 0 || gears[i + 1] != 0) {
            words << GeneralNumberText(gears[i]) + u'/' + GeneralNumberText(gears[i + 1]);
        }
    }
    return words.join(u' ');
}

OwnPitches ReadOwnPitches(const QString& text) {
    // Any space of the text parts words, as the grammar's blanks do.
    QString blanked = text;
    for (QChar& c : blanked) {
        if (c.isSpace()) {
            c = u' ';
        }
    }
    const formats::WrittenPitchList list = formats::SplitPitchList(blanked.toStdString());
    OwnPitches own;
    if (!list.badWord.empty()) {
        own.badWord = QString::fromStdString(list.badWord);
        return own;
    }
    for (const formats::WrittenPitch& pitch : list.pitches) {
        const std::optional<double> number =
            settings::ReadStrict(QString::fromStdString(pitch.number));
        if (!number) {
            own.badWord = QString::fromStdString(pitch.text);
            own.pitches.clear();
            return own;
        }
        own.pitches.push_back({pitch.text, *number, pitch.unit});
    }
    return own;
}

QString OwnPitchesExample() {
    return GeneralNumberText(1.25) + QStringLiteral("mm ") + GeneralNumberText(0.8) +
           QStringLiteral("mm 20tpi");
}

} // namespace ui
