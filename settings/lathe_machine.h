// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A lathe profile as the calculation takes it: its gear table, its lead
// screw, its thread dial and its banjo. The one conversion that the chart
// window and the command line share.

#include "calc/banjo_geometry.h"
#include "calc/lead_screw.h"
#include "calc/result_list.h"
#include "calc/thread_dial.h"
#include "settings/lathe_profile.h"

#include <optional>

namespace settings {

// Slots 0 to 23 the single gears in order, 24 to 31 the pairs; 0 where none.
calc::GearTable GearTableOf(const LatheProfile& profile);
// The pitch as given, in millimetres or threads per inch (16 threads per inch
// is the main window's fixed screw).
calc::LeadScrew LeadScrewOf(const ProfileLeadScrew& lead);
std::optional<calc::ThreadDial> DialOf(const LatheProfile& profile);
// A named lathe's banjo: the stud's placement is checked too.
calc::BanjoGeometry GeometryOf(const ProfileGeometry& geometry);

// The other way, for a lathe made from the main window's gear list: the
// single gears of slots 0 to 23 that are not 0, in order, and the pairs of
// slots 24 to 31 whose two gears are not 0.
void SetProfileGears(LatheProfile& profile, const calc::GearTable& gears);
ProfileLeadScrew ProfileLeadScrewOf(const calc::LeadScrew& lead);

} // namespace settings
