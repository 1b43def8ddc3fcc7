#pragma once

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
bool PassesFitTest(const ResultSlot& slot, int test);

// One sweep of the filter: for j from 0 to 100, tests 1 to 5 in turn on what
// slot j holds at that moment, RemoveSlot(j) at each failure, then j + 1.
// Returns false when it removed nothing (the list is unchanged).
bool FitFilterSweep(ResultList& list);

// Three sweeps of FitFilterSweep; stops early when a sweep removes nothing.
void FitFilter(ResultList& list);

} // namespace calc
