// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/unit_conversion.h"

#include "calc/checked_arithmetic.h"

namespace calc {

namespace {
constexpr double MillimetresPerInch = 25.4;
}

Outcome<double> LeadPitchFromMillimetres(double mm) {
    return OutcomeOf([&] { return checkedDiv(mm, MillimetresPerInch); });
}

Outcome<double> LeadPitchFromThreadsPerInch(double tpi) {
    return OutcomeOf([&] { return checkedDiv(1.0, tpi); });
}

Outcome<double> TargetTpiFromMillimetres(double p) {
    return OutcomeOf([&] {
        const double inches = checkedDiv(p, MillimetresPerInch);
        return checkedDiv(1.0, inches);
    });
}

Outcome<double> RealPitchMillimetres(double RealTpi) {
    return OutcomeOf([&] {
        const double inches = checkedDiv(1.0, RealTpi);
        return checkedMul(inches, MillimetresPerInch);
    });
}

} // namespace calc
