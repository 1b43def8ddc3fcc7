// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/machine_inputs.h"

#include "calc/unit_conversion.h"
#include "cli/lathe_source.h"
#include "cli/run_stopped.h"
#include "cli/stored_settings.h"
#include "settings/lathe_machine.h"

#include <algorithm>

namespace cli {

MachineOptions ReadMachineOptions(const Arguments& arguments) {
    MachineOptions options;
    if (const auto gears = arguments.value("gears")) {
        options.singleGears = ReadSingleGears(*gears, "--gears");
    }
    if (const auto combos = arguments.value("combos")) {
        options.comboPairs = ReadComboPairs(*combos, "--combos");
    }
    if (const auto lead = arguments.value("lead")) {
        options.leadScrew = ReadLeadScrew(*lead, "--lead");
    }
    options.lathe = arguments.value("lathe");
    return options;
}

std::optional<settings::LatheProfile> ResolveLathe(const MachineOptions& options,
                                                   const SettingsSource& source) {
    if (!options.lathe) {
        return std::nullopt;
    }
    return LoadLathe(*options.lathe, source.lathesPath);
}

calc::BanjoGeometry GeometryOf(const std::optional<settings::LatheProfile>& lathe) {
    return lathe ? settings::GeometryOf(lathe->geometry) : calc::DefaultGeometry;
}

Machine ResolveMachine(const MachineOptions& options, const SettingsSource& source) {
    const std::optional<settings::LatheProfile> lathe = ResolveLathe(options, source);
    std::optional<settings::Record> stored;
    if (!lathe && (!options.singleGears || !options.leadScrew)) {
        stored = LoadStoredRecord(source);
    }

    Machine machine;
    if (lathe) {
        machine.gears = settings::GearTableOf(*lathe);
        machine.geometry = settings::GeometryOf(lathe->geometry);
        machine.dial = settings::DialOf(*lathe);
    }
    if (options.singleGears) {
        std::fill(machine.gears.begin(), machine.gears.begin() + calc::FirstComboSlot, 0.0);
        std::copy(options.singleGears->begin(), options.singleGears->end(), machine.gears.begin());
    } else if (!lathe) {
        machine.gears = StoredGearTable(*stored);
    }
    if (options.comboPairs) {
        std::copy(options.comboPairs->begin(), options.comboPairs->end(),
                  machine.gears.begin() + calc::FirstComboSlot);
    }

    machine.lead = options.leadScrew ? EngineLeadScrew(*options.leadScrew)
                   : lathe           ? settings::LeadScrewOf(lathe->leadScrew)
                                     : EngineLeadScrew(StoredLeadScrew(*stored));
    machine.LeadPitchInch = ValueOrStop(calc::LeadPitchInchOf(machine.lead));
    return machine;
}

calc::LeadScrew ResolveLeadScrew(const MachineOptions& options, const SettingsSource& source,
                                 const std::optional<settings::LatheProfile>& lathe) {
    if (options.leadScrew) {
        return EngineLeadScrew(*options.leadScrew);
    }
    if (lathe) {
        return settings::LeadScrewOf(lathe->leadScrew);
    }
    return EngineLeadScrew(StoredLeadScrew(LoadStoredRecord(source)));
}

calc::LeadScrew EngineLeadScrew(const LeadScrew& lead) {
    switch (lead.kind) {
    case LeadScrew::Kind::Millimetres:
        return {lead.number, calc::PitchUnit::Millimetres};
    case LeadScrew::Kind::SixteenTpi:
        return {16, calc::PitchUnit::ThreadsPerInch};
    case LeadScrew::Kind::ThreadsPerInch:
        break;
    }
    return {lead.number, calc::PitchUnit::ThreadsPerInch};
}

calc::ThreadPitch ThreadPitchOf(const PitchValue& pitch) {
    return {pitch.text, pitch.number,
            pitch.threadsPerInch ? calc::PitchUnit::ThreadsPerInch : calc::PitchUnit::Millimetres};
}

} // namespace cli
