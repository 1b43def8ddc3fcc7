#include "ui/chart/chart_inputs.h"

#include "settings/locale_reading.h"
#include "ui/texts/number_text.h"
#include "ui/window/main_window_link.h"

#include <QRegularExpression>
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
    static const QRegularExpression word(QStringLiteral("^(.*?)(mm|tpi)$"),
                                         QRegularExpression::CaseInsensitiveOption);
    OwnPitches own;
    for (const QString& w :
         text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = word.match(w);
        const std::optional<double> number =
            match.hasMatch() ? settings::ReadStrict(match.captured(1)) : std::nullopt;
        if (!number) {
            own.badWord = w;
            own.pitches.clear();
            return own;
        }
        const bool millimetres = match.captured(2).compare(u"mm", Qt::CaseInsensitive) == 0;
        own.pitches.push_back(
            {w.toStdString(), *number,
             millimetres ? calc::PitchUnit::Millimetres : calc::PitchUnit::ThreadsPerInch});
    }
    return own;
}

QString OwnPitchesExample() {
    return GeneralNumberText(1.25) + QStringLiteral("mm ") + GeneralNumberText(0.8) +
           QStringLiteral("mm 20tpi");
}

} // namespace ui
