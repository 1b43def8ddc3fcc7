// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"
#include "calc/thread_series.h"

#include <string>

namespace formats {

// The pitch that a train really cuts, in the unit of the row (threads per
// inch as they are, millimetres as calc::RealPitchMillimetres gives them),
// with five decimals and a period, correctly rounded from the double's exact
// value: an exact 16 threads per inch whose last bit falls short is
// "16.00000", and 12.345675, whose double lies just below, "12.34567". Never
// a signed zero. The conversion's fault (RealTpi 0) is the outcome's error.
calc::Outcome<std::string> RealPitchText(double RealTpi, calc::PitchUnit unit);

} // namespace formats
