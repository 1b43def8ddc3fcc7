// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/result_list.h"

namespace calc {

// True when no train that the search can form from these gears can fault in
// its arithmetic (ratio, travel, RealTpi): every tooth count and the lead are
// finite, the lead is not 0, and the extreme quotients, products and
// reciprocals that the tooth counts allow stay finite and non-zero. Rounding
// is monotonic, so the extremes bound every train's values. When this holds,
// a search may skip the arithmetic of trains that cannot be accepted and stop
// once the list is full: no error is lost.
bool SearchCannotFault(const GearTable& gears, double LeadPitchInch);

} // namespace calc
