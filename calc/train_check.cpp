// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/train_check.h"

#include "calc/train_evaluation.h"
#include "calc/unit_conversion.h"

namespace calc {

TrainCheck CheckTrain(double A, double B, double C, double D, double LeadPitchInch,
                      std::optional<double> TargetTpi) {
    TrainCheck check;
    try {
        const bool twoGears = B == 0 && C == 0;
        check.RealTpi = twoGears ? RealTpiOfTrain(A, D, D, D, LeadPitchInch)
                                 : RealTpiOfTrain(A, B, C, D, LeadPitchInch);
        check.RealPitchMm = RealPitchMillimetres(check.RealTpi).value();
        const ResultSlot slot{A, B, C, D, 0, check.RealTpi};
        for (int test = 1; test <= FitTestCount; ++test) {
            check.fitPassed[test - 1] = PassesFitTest(slot, test);
        }
        if (TargetTpi) {
            check.Accuracy = checkedDiv(check.RealTpi, *TargetTpi);
        }
    } catch (const RunError& error) {
        check.error = error.kind();
    }
    return check;
}

} // namespace calc
