#include "ui/chart_inputs.h"

#include "calc/lenient_reading.h"
#include "calc/run_error.h"
#include "calc/unit_conversion.h"
#include "ui/number_text.h"
#include "ui/vortan.h"

#include <QRegularExpression>
#include <QStringList>

#include <string_view>

namespace ui {

namespace {

double readLenient(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return calc::ReadLenient(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace

MachineReading ReadMachine(const Vortan& window) {
    MachineReading reading;
    for (std::size_t i = 0; i < window.Gear_set.size(); ++i) {
        reading.gears[i] = readLenient(window.Gear_set[i]->text());
    }
    if (window.mm->value()) {
        const std::optional<double> millimetres = ReadStrict(window.vmm->text());
        if (!millimetres) {
            throw calc::RunError(calc::ErrorKind::TypeMismatch);
        }
        reading.LeadPitchInch = calc::LeadPitchFromMillimetres(*millimetres);
        reading.leadScrew = window.vmm->text() + u' ' + window.mm->caption().trimmed();
    } else if (window.tpi->value()) {
        reading.LeadPitchInch = calc::SixteenTpiLeadPitch;
        reading.leadScrew = window.tpi->caption();
    } else {
        reading.LeadPitchInch = calc::LeadPitchFromThreadsPerInch(readLenient(window.vtpi->text()));
        reading.leadScrew = window.vtpi->text() + u' ' + window.Tpi6->caption().trimmed();
    }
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
            match.hasMatch() ? ReadStrict(match.captured(1)) : std::nullopt;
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
