#include "calc/unit_conversion.h"

#include "calc/checked_arithmetic.h"

namespace calc {

namespace {
constexpr double MillimetresPerInch = 25.4;
}

double LeadPitchFromMillimetres(double mm) {
    return checkedDiv(mm, MillimetresPerInch);
}

double LeadPitchFromThreadsPerInch(double tpi) {
    return checkedDiv(1.0, tpi);
}

double TargetTpiFromMillimetres(double p) {
    const double inches = checkedDiv(p, MillimetresPerInch);
    return checkedDiv(1.0, inches);
}

double RealPitchMillimetres(double RealTpi) {
    const double inches = checkedDiv(1.0, RealTpi);
    return checkedMul(inches, MillimetresPerInch);
}

} // namespace calc
