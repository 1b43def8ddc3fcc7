// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_inputs.h"

#include "formats/pitch_grammar.h"
#include "settings/locale_reading.h"
#include "ui/texts/number_text.h"
#include "ui/window/main_window_link.h"

#include <QStringList>

#include <algorithm>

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
    // The words refused by the grammar and the numbers refused by the
    // locale, in the order of the text.
    std::vector<formats::BadWord> refused = list.badWords;
    OwnPitches own;
    for (const formats::WrittenPitch& pitch : list.pitches) {
        const std::optional<double> number =
            settings::ReadStrict(QString::fromStdString(pitch.number));
        if (!number) {
            refused.push_back({pitch.text, pitch.at});
            continue;
        }
        own.pitches.push_back({pitch.text, *number, pitch.unit});
    }
    if (!refused.empty()) {
        std::stable_sort(
            refused.begin(), refused.end(),
            [](const formats::BadWord& a, const formats::BadWord& b) { return a.at < b.at; });
        own.pitches.clear();
        for (const formats::BadWord& word : refused) {
            own.badWords << QString::fromStdString(word.text);
        }
    }
    return own;
}

QString BadPitchesText(const ChartTexts& texts, const QStringList& badWords) {
    if (badWords.size() == 1) {
        return texts.badPitch.arg(badWords.front(), OwnPitchesExample());
    }
    QStringList quoted;
    for (const QString& word : badWords) {
        quoted << texts.quoted.arg(word);
    }
    return texts.badPitches.arg(quoted.join(QStringLiteral(", ")), OwnPitchesExample());
}

QString OwnPitchesExample() {
    return GeneralNumberText(1.25) + QStringLiteral("mm ") + GeneralNumberText(0.8) +
           QStringLiteral("mm 20tpi");
}

} // namespace ui
