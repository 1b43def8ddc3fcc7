// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "calc/run_error.h"
#include "calc/thread_series.h"
#include "cli/commands.h"
#include "cli/lathe_source.h"
#include "cli/run_stopped.h"
#include "cli/stored_settings.h"
#include "cli/usage_error.h"
#include "settings/lathe_store.h"
#include "settings/settings_store.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <string_view>

namespace cli {
namespace {

struct Command {
    std::string_view name;
    OptionSet (*options)();
    std::string (*run)(const Arguments&, const SettingsSource&);
};

constexpr std::array<Command, 4> kCommands{{
    {"trains", TrainsOptions, RunTrains},
    {"chart", ChartOptions, RunChart},
    {"check", CheckOptions, RunCheck},
    {"lathes", LathesOptions, RunLathes},
}};

const Command* findCommand(std::string_view name) {
    const auto found = std::find_if(kCommands.begin(), kCommands.end(),
                                    [&](const Command& c) { return c.name == name; });
    return found == kCommands.end() ? nullptr : &*found;
}

// "Division by zero" -> "division by zero".
std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "trains, chart, check or lathes".
std::string commandNames() {
    std::string names;
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        names += (i == 0                      ? ""
                  : i + 1 == kCommands.size() ? " or "
                                              : ", ") +
                 std::string(kCommands[i].name);
    }
    return names;
}

bool writeAll(std::FILE* stream, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
           std::fflush(stream) == 0;
}

} // namespace

std::string UnknownCommandText(const std::string& word) {
    return "vortan: unknown command \"" + word + "\"; expected " + commandNames() + "\n";
}

bool IsCommand(int argc, char** argv) {
    return argc >= 2 && findCommand(argv[1]) != nullptr;
}

int RunCommand(const std::vector<std::string>& words, const SettingsSource& source,
               std::string& out, std::string& err) {
    out.clear();
    err.clear();
    const Command* command = words.empty() ? nullptr : findCommand(words.front());
    if (command == nullptr) {
        err = "vortan: expected a command: " + commandNames() + "\n";
        return ExitUsage;
    }
    if (std::find(words.begin() + 1, words.end(), "--help") != words.end()) {
        out = UsageText();
        return ExitSuccess;
    }
    try {
        const Arguments arguments(std::vector<std::string>(words.begin() + 1, words.end()),
                                  command->options());
        out = command->run(arguments, source);
        return ExitSuccess;
    } catch (const UsageError& error) {
        out.clear();
        err = "vortan " + std::string(command->name) + ": " + error.what() + '\n';
        return ExitUsage;
    } catch (const RunStopped& stopped) {
        out.clear();
        err = "error: " + lowerCase(calc::ErrorKindName(stopped.kind)) + '\n';
        return ExitRunError;
    } catch (const SettingsUnavailable& error) {
        out.clear();
        err = std::string("error: the settings file cannot be read: ") + error.what() + '\n';
        return ExitSettingsUnavailable;
    } catch (const LatheUnavailable& error) {
        out.clear();
        err = std::string("error: ") + error.what() + '\n';
        return error.status();
    }
}

int Run(int argc, char** argv, const settings::Record& initialRecord) {
    // The settings file lives under the program's name, as the window finds it.
    QCoreApplication::setApplicationName(QStringLiteral("Vortan"));
    const std::vector<std::string> words(argv + 1, argv + argc);
    std::string out;
    std::string err;
    const int status =
        RunCommand(words,
                   SettingsSource{settings::SettingsStore::defaultFilePath(), initialRecord,
                                  settings::LatheStore::defaultFilePath()},
                   out, err);
    if (!writeAll(stdout, out)) {
        std::fputs("error: the output could not be written\n", stderr);
        return ExitOutputFailed;
    }
    std::fputs(err.c_str(), stderr);
    return status;
}

std::string UsageText() {
    std::string series;
    for (const calc::ThreadSeries s : calc::AllThreadSeries) {
        series += (series.empty() ? "" : ", ") + std::string(calc::SeriesKey(s));
    }
    return "Commands, without a display:\n"
           "  vortan trains --pitch PITCH [--gears \"30 35 40 ...\"] [--combos \"20/40 30/60\"]\n"
           "                [--lead LEAD] [--lathe NAME] [--complete] [--format table|csv|json]\n"
           "      the trains for one pitch: the window's list, or with --complete every\n"
           "      train that can be mounted, closest first\n"
           "  vortan chart (--series iso-coarse,unc,... | --pitches \"1.25mm 0.8mm 20tpi\")\n"
           "               [--gears ...] [--combos ...] [--lead LEAD] [--lathe NAME] [--format "
           "...]\n"
           "               [--dial T/M] [--starts N]\n"
           "      the best train for every pitch of thread series or of a list\n"
           "  vortan check A B C D [--lead LEAD] [--lathe NAME] [--pitch PITCH] [--format ...]\n"
           "               [--dial T/M] [--starts N]\n"
           "      the pitch that one train cuts, and its fit tests in millimetres\n"
           "  vortan lathes [--import FILE [--replace] | --export NAME]\n"
           "      the lathe profiles; one imported from, or exported as, a JSON file\n"
           "PITCH: 1.25mm or 20tpi. LEAD: 1.5mm, 16tpi (the fixed screw) or 12.5tpi.\n"
           "Series: " +
           series +
           ".\n"
           "DIAL: the thread dial's worm-wheel teeth and lines, 16/8 or 40/1: where the\n"
           "half nut may close again. N: the starts of a multi-start thread (1 to 99).\n"
           "Without --gears or --lead, the stored settings are used (read only).\n"
           "--lathe NAME takes the gears, the lead screw and the banjo of a lathe profile;\n"
           "--gears, --combos and --lead replace their part of it. The classic trains\n"
           "list (without --complete) keeps the five fit tests.\n"
           "Exit status: 0 done, 2 run error, 64 malformed command line, 65 imported\n"
           "file refused, 66 settings, lathes or input file unreadable or no such\n"
           "lathe, 73 lathes file not written.\n";
}

} // namespace cli
