// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/outcome.h"
#include "settings/lathe_profile.h"
#include "ui/chart/chart_inputs.h"
#include "ui/texts/language.h"

#include <QString>

namespace ui {

// A named lathe as the chart works on it: its gears (slots 0 to 23 the
// single gears in order, 24 to 31 the pairs), its lead screw (16 threads per
// inch as the window's fixed screw) and its banjo, or the fault of its lead
// screw.
calc::Outcome<MachineReading> ReadProfile(const settings::LatheProfile& profile);

// The first entry of the lathe choice: the main window's gears on the
// default banjo.
QString MainWindowGearsText(Language language);
// The label of the lathe choice.
QString LatheChoiceLabel(Language language);

} // namespace ui
