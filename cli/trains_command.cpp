// vortan trains: the trains for one pitch, the window's classic list or the
// complete search's.

#include "calc/gear_calc.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/machine_inputs.h"
#include "cli/train_output.h"

namespace cli {
namespace {

// The filled slots of the final list, in list order.
std::vector<calc::ResultSlot> classicTrains(const Machine& machine, double TargetTpi) {
    const calc::CalculationRun run =
        calc::CalculateTrains(machine.gears, machine.LeadPitchInch, TargetTpi);
    std::vector<calc::ResultSlot> trains;
    for (const calc::ResultSlot& slot : run.ResultList) {
        if (slot.A != 0) {
            trains.push_back(slot);
        }
    }
    return trains;
}

} // namespace

OptionSet TrainsOptions() {
    return {{"gears", "combos", "lead", "pitch", "format"}, {"complete"}};
}

std::string RunTrains(const Arguments& arguments, const QString& settingsPath) {
    const MachineOptions machineOptions = ReadMachineOptions(arguments);
    const PitchValue pitch = ReadPitch(
        RequiredValue(arguments, "pitch", "the pitch to cut, such as 1.25mm or 20tpi"), "--pitch");
    const OutputFormat format = FormatOf(arguments);
    RefusePlainArguments(arguments);

    const Machine machine = ResolveMachine(machineOptions, settingsPath);
    const double TargetTpi = TargetTpiOf(pitch);
    return TrainsText(classicTrains(machine, TargetTpi), format);
}

} // namespace cli
