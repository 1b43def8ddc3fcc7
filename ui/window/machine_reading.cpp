// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/machine_reading.h"

#include "calc/lenient_reading.h"
#include "calc/unit_conversion.h"
#include "settings/locale_reading.h"
#include "ui/texts/number_text.h"
#include "ui/window/vortan.h"

#include <optional>
#include <string_view>

namespace ui {

namespace {

calc::Outcome<double> readLenient(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return calc::ReadLenient(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace

calc::Outcome<calc::GearTable> ReadGearTable(const Vortan& window) {
    calc::GearTable gears{};
    for (std::size_t i = 0; i < window.Gear_set.size(); ++i) {
        const calc::Outcome<double> teeth = readLenient(window.Gear_set[i]->text());
        if (!teeth) {
            return teeth.error();
        }
        gears[i] = *teeth;
    }
    return gears;
}

calc::Outcome<calc::LeadScrew> ReadLeadScrew(const Vortan& window) {
    if (window.mm->value()) {
        const std::optional<double> millimetres = settings::ReadStrict(window.vmm->text());
        if (!millimetres) {
            return calc::ErrorKind::TypeMismatch;
        }
        return calc::LeadScrew{*millimetres, calc::PitchUnit::Millimetres};
    }
    if (window.tpi->value()) {
        return calc::LeadScrew{16, calc::PitchUnit::ThreadsPerInch};
    }
    const calc::Outcome<double> threadsPerInch = readLenient(window.vtpi->text());
    if (!threadsPerInch) {
        return threadsPerInch.error();
    }
    return calc::LeadScrew{*threadsPerInch, calc::PitchUnit::ThreadsPerInch};
}

calc::Outcome<double> ReadLeadPitchInch(const Vortan& window) {
    const calc::Outcome<calc::LeadScrew> lead = ReadLeadScrew(window);
    if (!lead) {
        return lead.error();
    }
    return calc::LeadPitchInchOf(*lead);
}

} // namespace ui
