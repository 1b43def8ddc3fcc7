// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/deviation_text.h"

#include "calc/chart.h"
#include "calc/checked_arithmetic.h"
#include "formats/number_text.h"

#include <cmath>

namespace formats {
namespace {

constexpr int ShownDecimals = 5;

bool showsOnlyZeros(const std::string& text) {
    return text.find_first_not_of("-0.") == std::string::npos;
}

} // namespace

calc::Outcome<std::string> DeviationText(double Accuracy) {
    const calc::Outcome<double> percent =
        calc::OutcomeOf([&] { return calc::checkedMul(calc::checkedSub(1, Accuracy), 100); });
    if (!percent) {
        return percent.error();
    }
    if (std::fabs(1 - Accuracy) <= calc::ExactDeviation) {
        return FixedText(0, ShownDecimals) + '%';
    }
    // Not exact, so |percent| > 1e-7: at most a few more decimals show it.
    int decimals = ShownDecimals;
    std::string text = FixedText(*percent, decimals);
    while (showsOnlyZeros(text)) {
        text = FixedText(*percent, ++decimals);
    }
    return text + '%';
}

} // namespace formats
