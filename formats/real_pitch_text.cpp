// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/real_pitch_text.h"

#include "calc/unit_conversion.h"
#include "formats/number_text.h"

namespace formats {

calc::Outcome<std::string> RealPitchText(double RealTpi, calc::PitchUnit unit) {
    const calc::Outcome<double> pitch = unit == calc::PitchUnit::Millimetres
                                            ? calc::RealPitchMillimetres(RealTpi)
                                            : calc::Outcome<double>(RealTpi);
    if (!pitch) {
        return pitch.error();
    }
    std::string text = FixedText(*pitch, 5);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

} // namespace formats
