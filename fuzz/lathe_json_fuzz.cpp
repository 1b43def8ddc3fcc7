// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON import of a lathe profile on any bytes: no crash, no sanitizer
// report, and a file is either wholly taken (every rule holds and the profile
// writes and reads back the same) or wholly refused (nothing of it kept).
#include "settings/lathe_json.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const settings::ProfileReading reading = settings::readProfileJson(text);
    if (reading.fault.failed()) {
        if (!(reading.profile == settings::LatheProfile{})) {
            std::abort(); // part of a refused file was taken
        }
        return 0;
    }
    if (settings::checkProfile(reading.profile).failed()) {
        std::abort(); // a file taken that breaks a rule
    }
    const settings::ProfileReading again =
        settings::readProfileJson(settings::writeProfileJson(reading.profile));
    if (again.fault.failed() || !(again.profile == reading.profile)) {
        std::abort(); // the profile would not survive its own export
    }
    return 0;
}
