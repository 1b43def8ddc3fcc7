// SPDX-License-Identifier: GPL-3.0-or-later
// vortan trains: the trains for one pitch, the window's classic list or the
// complete search's.

#include "calc/complete_search.h"
#include "calc/exact_pitch.h"
#include "calc/run_outcome.h"
#include "calc/thread_series.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/machine_inputs.h"
#include "cli/run_stopped.h"
#include "cli/train_output.h"

namespace cli {
namespace {

// The filled slots of the window's final list, in list order.
std::vector<calc::ResultSlot> classicTrains(const Machine& machine, double TargetTpi) {
    const calc::RunOutcome outcome =
        calc::RunCalculation(machine.gears, machine.LeadPitchInch, TargetTpi);
    if (outcome.error) {
        throw RunStopped{*outcome.error};
    }
    std::vector<calc::ResultSlot> trains;
    for (const calc::ResultSlot& slot : outcome.run.ResultList) {
        if (slot.A != 0) {
            trains.push_back(slot);
        }
    }
    return trains;
}

// Every train that can be mounted, closest first.
std::vector<calc::ResultSlot> completeTrains(const Machine& machine, double TargetTpi) {
    calc::CompleteOutcome outcome =
        calc::CompleteSearch(machine.gears, machine.LeadPitchInch, TargetTpi, machine.geometry);
    if (outcome.error) {
        throw RunStopped{*outcome.error};
    }
    return std::move(outcome.trains);
}

} // namespace

OptionSet TrainsOptions() {
    return {{"gears", "combos", "lead", "lathe", "pitch", "format"}, {"complete"}};
}

std::string RunTrains(const Arguments& arguments, const SettingsSource& source) {
    const MachineOptions machineOptions = ReadMachineOptions(arguments);
    const PitchValue pitch = ReadPitch(
        RequiredValue(arguments, "pitch", "the pitch to cut, such as 1.25mm or 20tpi"), "--pitch");
    const OutputFormat format = FormatOf(arguments);
    RefusePlainArguments(arguments);

    const Machine machine = ResolveMachine(machineOptions, source);
    const double TargetTpi = ValueOrStop(calc::TargetTpiOf(ThreadPitchOf(pitch)));
    const calc::ThreadPitch thread = ThreadPitchOf(pitch);
    const auto isExact = [&](const calc::ResultSlot& train) {
        return calc::IsExactTrain(train, machine.lead, thread, 1);
    };
    return TrainsText(arguments.has("complete") ? completeTrains(machine, TargetTpi)
                                                : classicTrains(machine, TargetTpi),
                      isExact, format);
}

} // namespace cli
