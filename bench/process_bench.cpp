// SPDX-License-Identifier: GPL-3.0-or-later
// Whole processes, from their start to their end: `vortan trains` against a
// program that only builds a QCoreApplication, started in turn, so that the
// ratio holds when the machine's speed drifts.

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#if !defined(VORTAN_PROGRAM) || !defined(CORE_ONLY_PROGRAM)
#error "VORTAN_PROGRAM and CORE_ONLY_PROGRAM are the programs timed"
#endif

extern char** environ;

namespace {

const std::vector<std::string> TrainsCommand{
    VORTAN_PROGRAM, "trains",
    "--gears",      "20 24 25 28 30 32 35 36 40 44 45 48 50 52 55 56 60 63 65 70 72 75 80 127",
    "--lead",       "16tpi",
    "--pitch",      "1.25mm"};
const std::vector<std::string> CoreOnlyCommand{CORE_ONLY_PROGRAM};

// Seconds from the start of the process to its end; its output goes nowhere.
// Negative when it could not be started or did not exit with 0.
double runSeconds(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void timeProcess(benchmark::State& state, const std::vector<std::string>& command) {
    for (auto _ : state) {
        const double seconds = runSeconds(command);
        if (seconds < 0) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
}

void process_trains(benchmark::State& state) {
    timeProcess(state, TrainsCommand);
}
BENCHMARK(process_trains)->UseManualTime()->Unit(benchmark::kMillisecond);

void process_core_only(benchmark::State& state) {
    timeProcess(state, CoreOnlyCommand);
}
BENCHMARK(process_core_only)->UseManualTime()->Unit(benchmark::kMillisecond);

// Both in turn; the counter `ratio` is the trains process's time over the
// QCoreApplication program's (target: at most 1.3).
void process_trains_vs_core_only(benchmark::State& state) {
    double trains = 0;
    double coreOnly = 0;
    for (auto _ : state) {
        const double a = runSeconds(TrainsCommand);
        const double b = runSeconds(CoreOnlyCommand);
        if (a < 0 || b < 0) {
            state.SkipWithError("a program failed");
            return;
        }
        trains += a;
        coreOnly += b;
        state.SetIterationTime(a + b);
    }
    state.counters["ratio"] = trains / coreOnly;
}
BENCHMARK(process_trains_vs_core_only)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
