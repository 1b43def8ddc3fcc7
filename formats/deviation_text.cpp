// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/deviation_text.h"

#include "calc/checked_arithmetic.h"
#include "formats/number_text.h"

namespace formats {
namespace {

constexpr int ShownDecimals = 5;

bool showsOnlyZeros(const std::string& text) {
    return text.find_first_not_of("-0.") == std::string::npos;
}

} // namespace

calc::Outcome<std::string> DeviationText(double Accuracy, bool exact) {
    const calc::Outcome<double> percent =
        calc::OutcomeOf([&] { return calc::checkedMul(calc::checkedSub(1, Accuracy), 100); });
    if (!percent) {
        return percent.error();
    }
    if (exact || *percent == 0) {
        // A deviation below what a double holds shows as none, too.
        return FixedText(0, ShownDecimals) + '%';
    }
    // Not zero, so some decimal shows it: 1.1e-14 at least, for any
    // Accuracy other than 1.
    int decimals = ShownDecimals;
    std::string text = FixedText(*percent, decimals);
    while (showsOnlyZeros(text)) {
        text = FixedText(*percent, ++decimals);
    }
    return text + '%';
}

} // namespace formats
