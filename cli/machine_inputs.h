// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "calc/lead_screw.h"
#include "calc/result_list.h"
#include "calc/thread_dial.h"
#include "calc/thread_series.h"
#include "cli/arguments.h"
#include "cli/option_values.h"
#include "cli/settings_source.h"
#include "settings/lathe_profile.h"

#include <QString>
#include <array>
#include <optional>

// The lathe a command calculates for: its gear table and lead screw, from the
// options --gears, --combos and --lead, or from the stored settings record
// for what the options leave out.
namespace cli {

struct MachineOptions {
    std::optional<std::array<double, calc::SingleGearCount>> singleGears; // --gears
    std::optional<std::array<double, 8>> comboPairs;                      // --combos
    std::optional<LeadScrew> leadScrew;                                   // --lead
    std::optional<std::string> lathe;                                     // --lathe
};

struct Machine {
    calc::GearTable gears{};
    calc::LeadScrew lead{};                               // as given, for the exact answers
    double LeadPitchInch = 0;                             // calc::LeadPitchInchOf(lead)
    calc::BanjoGeometry geometry = calc::DefaultGeometry; // a profile's, or the five fit tests
    std::optional<calc::ThreadDial> dial;                 // a profile's thread dial
};

// Reads the four options' texts. Throws UsageError.
MachineOptions ReadMachineOptions(const Arguments& arguments);

// The gear table and LeadPitchInch. With --gears the single gears are the
// option's and the combo pairs those of --combos (none without it); without
// --gears the stored single gears are used, and the stored combo pairs unless
// --combos gives them. Without --lead the stored lead screw is used. The
// settings file is read, read-only, only when something is missing. With
// --lathe the profile gives the single gears, the pairs, the lead screw, the
// dial and the geometry, and --gears, --combos and --lead each replace their
// part of it; the settings file is not read then. Reads and conversions as the
// window's run makes them, gears before the lead screw: throws RunStopped,
// SettingsUnavailable, or LatheUnavailable.
Machine ResolveMachine(const MachineOptions& options, const SettingsSource& source);

// The profile that --lathe names; none without the option. Throws LatheUnavailable.
std::optional<settings::LatheProfile> ResolveLathe(const MachineOptions& options,
                                                   const SettingsSource& source);

// The lead screw alone, of --lead, of the lathe, or the stored one (the
// settings file is read only without either). Throws SettingsUnavailable.
calc::LeadScrew ResolveLeadScrew(const MachineOptions& options, const SettingsSource& source,
                                 const std::optional<settings::LatheProfile>& lathe = {});

// The lathe's banjo, or the five fit tests without one.
calc::BanjoGeometry GeometryOf(const std::optional<settings::LatheProfile>& lathe);

// The engine's lead screw: the fixed 16 threads-per-inch screw as 16 tpi.
calc::LeadScrew EngineLeadScrew(const LeadScrew& lead);

// The pitch as the engine's thread pitch, its designation the text as given.
calc::ThreadPitch ThreadPitchOf(const PitchValue& pitch);

} // namespace cli
