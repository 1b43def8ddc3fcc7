// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/lead_screw.h"
#include "calc/outcome.h"
#include "calc/result_list.h"

class Vortan;

namespace ui {

// The main window's gear list and lead screw, read as its calculate button
// reads them, or the kind of error that stops the calculation there.

// The 32 gear boxes, by the lenient reading.
calc::Outcome<calc::GearTable> ReadGearTable(const Vortan& window);

// The chosen lead screw as given: millimetres by the strict reading (a
// refused text is a type mismatch), the fixed 16 threads-per-inch screw, or
// the custom threads-per-inch box by the lenient reading.
calc::Outcome<calc::LeadScrew> ReadLeadScrew(const Vortan& window);

// The chosen lead screw in inches per turn: calc::LeadPitchInchOf(ReadLeadScrew).
calc::Outcome<double> ReadLeadPitchInch(const Vortan& window);

} // namespace ui
