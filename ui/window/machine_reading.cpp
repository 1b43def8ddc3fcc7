#include "ui/window/machine_reading.h"

#include "calc/lenient_reading.h"
#include "calc/run_error.h"
#include "calc/unit_conversion.h"
#include "ui/texts/number_text.h"
#include "ui/window/vortan.h"

#include <optional>
#include <string_view>

namespace ui {

namespace {

double readLenient(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return calc::ReadLenient(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

} // namespace

calc::GearTable ReadGearTable(const Vortan& window) {
    calc::GearTable gears{};
    for (std::size_t i = 0; i < window.Gear_set.size(); ++i) {
        gears[i] = readLenient(window.Gear_set[i]->text());
    }
    return gears;
}

double ReadLeadPitchInch(const Vortan& window) {
    if (window.mm->value()) {
        const std::optional<double> millimetres = ReadStrict(window.vmm->text());
        if (!millimetres) {
            throw calc::RunError(calc::ErrorKind::TypeMismatch);
        }
        return calc::LeadPitchFromMillimetres(*millimetres);
    }
    if (window.tpi->value()) {
        return calc::SixteenTpiLeadPitch;
    }
    return calc::LeadPitchFromThreadsPerInch(readLenient(window.vtpi->text()));
}

} // namespace ui
