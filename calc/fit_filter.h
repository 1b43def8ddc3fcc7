// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/checked_arithmetic.h"
#include "calc/result_list.h"

namespace calc {

// The five fit tests of a mounted train (tests 1 to 5). Sums and products are
// checked double arithmetic on the stored tooth counts; equality passes.
//   1: C + D >= B + 18
//   2: A + B >= C + 18
//   3: when A * B * C * D != 0: A + B + C + D >= 140
//   4: when A * B != 0: A + B >= 69
//   5: when C * D != 0: C + D >= 69
inline constexpr int FitTestCount = 5;
inline bool PassesFitTest(const ResultSlot& s, int test) {
    switch (test) {
    case 1: {
        const double secondMesh = checkedAdd(s.C, s.D);
        return secondMesh >= checkedAdd(s.B, 18);
    }
    case 2: {
        const double firstMesh = checkedAdd(s.A, s.B);
        return firstMesh >= checkedAdd(s.C, 18);
    }
    case 3:
        if (checkedMul(checkedMul(checkedMul(s.A, s.B), s.C), s.D) != 0) {
            return checkedAdd(checkedAdd(checkedAdd(s.A, s.B), s.C), s.D) >= 140;
        }
        return true;
    case 4:
        if (checkedMul(s.A, s.B) != 0) {
            return checkedAdd(s.A, s.B) >= 69;
        }
        return true;
    case 5:
        if (checkedMul(s.C, s.D) != 0) {
            return checkedAdd(s.C, s.D) >= 69;
        }
        return true;
    default:
        return true;
    }
}

// All five fit tests, 1 to 5, up to the first that fails.
inline bool PassesEveryFitTest(const ResultSlot& slot) {
    return PassesFitTest(slot, 1) && PassesFitTest(slot, 2) && PassesFitTest(slot, 3) &&
           PassesFitTest(slot, 4) && PassesFitTest(slot, 5);
}

// One sweep of the filter: for j from 0 to 100, tests 1 to 5 in turn on what
// slot j holds at that moment, RemoveSlot(j) at each failure, then j + 1.
// Returns false when it removed nothing (the list is unchanged).
bool FitFilterSweep(ResultList& list);

// Three sweeps of FitFilterSweep; stops early when a sweep removes nothing.
void FitFilter(ResultList& list);

} // namespace calc
