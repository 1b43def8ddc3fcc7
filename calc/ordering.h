// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"

namespace calc {

// Only slots whose A is greater than 0 take part in the ordering; a slot with
// A of 0 or below is never moved, and no train is moved past it.

// Orders the trains by absolute deviation |Accuracy - 1|, smallest first;
// trains of equal deviation keep their order. The same order as 100 sweeps
// exchanging neighbours j, j + 1 (both with A > 0) whose deviations decrease.
void SortByDeviation(ResultList& list);

// Orders neighbouring trains of exactly equal deviation by tooth sum
// A + B + C + D, largest first; equal sums keep their order. The same order as
// 100 sweeps exchanging neighbours j, j + 1 (both with A > 0) of equal
// deviation whose tooth sums increase.
void SortTies(ResultList& list);

} // namespace calc
