// SPDX-License-Identifier: GPL-3.0-or-later
// vortan check A B C D: the pitch one train cuts and its fit tests on the lathe.

#include "calc/banjo_geometry.h"
#include "calc/exact_pitch.h"
#include "calc/lead_screw.h"
#include "calc/thread_series.h"
#include "calc/train_check.h"
#include "cli/check_output.h"
#include "cli/command_options.h"
#include "cli/commands.h"
#include "cli/machine_inputs.h"
#include "cli/run_stopped.h"
#include "cli/usage_error.h"
#include "cli/workshop_words.h"
#include "formats/deviation_text.h"
#include "settings/lathe_machine.h"

namespace cli {
namespace {

calc::ResultSlot trainOf(const Arguments& arguments) {
    const std::vector<std::string>& plain = arguments.plain();
    if (plain.size() != 4) {
        throw UsageError("check", "expected the four tooth counts A B C D (got " +
                                      std::to_string(plain.size()) + " arguments)");
    }
    return {ReadToothCount(plain[0], "A"),
            ReadToothCount(plain[1], "B"),
            ReadToothCount(plain[2], "C"),
            ReadToothCount(plain[3], "D"),
            0,
            0};
}

// The tests the lathe asks for, stated with its numbers. Throws RunStopped.
BanjoCheck banjoCheckOf(const calc::ResultSlot& train, const calc::BanjoGeometry& geometry) {
    BanjoCheck banjo{calc::FitBoundsOf(geometry), {}};
    for (const calc::BanjoStatement& s : ValueOrStop(calc::StateBanjoTests(train, geometry))) {
        if (calc::AppliesTest(banjo.bounds, s.test)) {
            banjo.statements.push_back(s);
        }
    }
    return banjo;
}

} // namespace

OptionSet CheckOptions() {
    return {{"lead", "lathe", "pitch", "format", "dial", "starts"}, {}};
}

std::string RunCheck(const Arguments& arguments, const SettingsSource& source) {
    const calc::ResultSlot train = trainOf(arguments);
    const MachineOptions machineOptions = ReadMachineOptions(arguments);
    std::optional<PitchValue> pitch;
    if (const auto text = arguments.value("pitch")) {
        pitch = ReadPitch(*text, "--pitch");
    }
    const OutputFormat format = FormatOf(arguments);
    calc::Threading threading = ReadThreading(arguments);

    const std::optional<settings::LatheProfile> lathe = ResolveLathe(machineOptions, source);
    if (!threading.dial && lathe && lathe->dial) {
        threading.dial = settings::DialOf(*lathe);
    }
    const calc::LeadScrew lead = ResolveLeadScrew(machineOptions, source, lathe);
    const double LeadPitchInch = ValueOrStop(calc::LeadPitchInchOf(lead));
    // With several starts the train is to cut the lead, starts * pitch.
    const std::optional<calc::ThreadPitch> wanted =
        pitch ? std::optional<calc::ThreadPitch>(ThreadPitchOf(*pitch)) : std::nullopt;
    const std::optional<double> TargetTpi =
        wanted ? std::optional<double>(
                     ValueOrStop(calc::TargetTpiOf(calc::LeadOfThread(*wanted, threading.starts))))
               : std::nullopt;
    const calc::TrainCheck check =
        calc::CheckTrain(train.A, train.B, train.C, train.D, LeadPitchInch, TargetTpi);
    if (check.error) {
        throw RunStopped{*check.error};
    }
    const calc::ResultSlot checked{
        train.A, train.B, train.C, train.D, check.Accuracy.value_or(0), check.RealTpi};
    const CheckAnswers asked{calc::AnswerTrain(checked, lead, wanted, threading), threading,
                             wanted};
    if (check.Accuracy) {
        // A deviation too large for a double stops the check in every format.
        ValueOrStop(formats::DeviationText(*check.Accuracy, asked.answers.exact));
    }
    return CheckText(train, check, banjoCheckOf(train, GeometryOf(lathe)), asked, format);
}

} // namespace cli
