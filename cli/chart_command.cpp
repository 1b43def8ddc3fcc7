// SPDX-License-Identifier: GPL-3.0-or-later
// vortan chart: the best train for every pitch of thread series or of a list.

#include "calc/chart.h"
#include "calc/thread_series.h"
#include "cli/chart_output.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/machine_inputs.h"
#include "cli/run_stopped.h"
#include "cli/usage_error.h"
#include "cli/workshop_words.h"

namespace cli {
namespace {

std::string seriesKeys() {
    std::string keys;
    for (const calc::ThreadSeries series : calc::AllThreadSeries) {
        keys += (keys.empty() ? "" : ", ") + std::string(calc::SeriesKey(series));
    }
    return keys;
}

// The pitches of the series named in a list such as "iso-coarse,unc", in the
// order named.
std::vector<calc::ThreadPitch> seriesPitches(std::string_view list) {
    std::vector<calc::ThreadPitch> pitches;
    std::size_t start = 0;
    while (start <= list.size()) {
        const std::size_t comma = std::min(list.find(',', start), list.size());
        const std::string_view key = list.substr(start, comma - start);
        const std::optional<calc::ThreadSeries> series = calc::SeriesFromKey(key);
        if (!series) {
            throw UsageError("--series", "expected series separated by commas, out of " +
                                             seriesKeys() + " (got \"" + std::string(key) + "\")");
        }
        const std::vector<calc::ThreadPitch>& rows = calc::SeriesPitches(*series);
        pitches.insert(pitches.end(), rows.begin(), rows.end());
        start = comma + 1;
    }
    return pitches;
}

// A pitch of the user's own list: its designation is its text as given.
std::vector<calc::ThreadPitch> listedPitches(std::string_view list) {
    std::vector<calc::ThreadPitch> pitches;
    for (const PitchValue& pitch : ReadPitchList(list, "--pitches")) {
        pitches.push_back(ThreadPitchOf(pitch));
    }
    return pitches;
}

std::vector<calc::ThreadPitch> chartPitches(const Arguments& arguments) {
    const auto series = arguments.value("series");
    const auto pitches = arguments.value("pitches");
    if (series && pitches) {
        throw UsageError("--series", "expected either --series or --pitches, not both");
    }
    if (series) {
        return seriesPitches(*series);
    }
    if (pitches) {
        return listedPitches(*pitches);
    }
    throw UsageError("--series", "missing; expected --series iso-coarse,unc,... or --pitches "
                                 "\"1.25mm 0.8mm 20tpi\"");
}

} // namespace

OptionSet ChartOptions() {
    return {{"gears", "combos", "lead", "lathe", "series", "pitches", "format", "dial", "starts"},
            {}};
}

std::string RunChart(const Arguments& arguments, const SettingsSource& source) {
    const MachineOptions machineOptions = ReadMachineOptions(arguments);
    const std::vector<calc::ThreadPitch> pitches = chartPitches(arguments);
    const OutputFormat format = FormatOf(arguments);
    calc::Threading threading = ReadThreading(arguments);
    RefusePlainArguments(arguments);

    const Machine machine = ResolveMachine(machineOptions, source);
    if (!threading.dial) {
        threading.dial = machine.dial; // the lathe's, unless --dial gives one
    }
    const std::vector<calc::ChartRow> rows =
        calc::MakeChart(machine.gears, machine.lead, pitches, threading, machine.geometry);
    for (const calc::ChartRow& row : rows) {
        if (row.error) {
            throw RunStopped{*row.error};
        }
    }
    return ChartText(rows, format, threading);
}

} // namespace cli
