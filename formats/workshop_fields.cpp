// SPDX-License-Identifier: GPL-3.0-or-later
#include "formats/workshop_fields.h"

#include "calc/checked_arithmetic.h"
#include "formats/number_text.h"

namespace formats {

std::string RealPitchMmField(const calc::WorkshopAnswers& answers) {
    return answers.realPitchMm ? ShortestText(*answers.realPitchMm) : "";
}

std::string DeviationPercentField(const calc::ResultSlot& train, bool exact) {
    if (exact) {
        return "0";
    }
    const calc::Outcome<double> percent =
        calc::OutcomeOf([&] { return calc::checkedMul(calc::checkedSub(1, train.Accuracy), 100); });
    return percent ? ShortestText(*percent) : "";
}

std::string MarkField(calc::ChartMark mark) {
    switch (mark) {
    case calc::ChartMark::Exact:
        return "exact";
    case calc::ChartMark::WithinTenthPercent:
        return "0.1%";
    case calc::ChartMark::WithinOnePercent:
        return "1%";
    case calc::ChartMark::NoneWithinOnePercent:
        break;
    }
    return "none";
}

std::string FitLengthField(const calc::WorkshopAnswers& answers) {
    if (answers.exact) {
        return "any";
    }
    return answers.fitLengthMm ? ShortestText(*answers.fitLengthMm) : "";
}

std::string DialField(const calc::WorkshopAnswers& answers) {
    if (!answers.dial) {
        return "";
    }
    return answers.dial->anyMoment ? "any" : std::to_string(answers.dial->everyLine);
}

std::string IndexTeethField(const calc::WorkshopAnswers& answers) {
    return answers.indexTeeth ? std::to_string(*answers.indexTeeth) : "";
}

std::string FitLengthNumber(double millimetres) {
    return FixedText(millimetres, millimetres < 100 ? 1 : 0);
}

} // namespace formats
