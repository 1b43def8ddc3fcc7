// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of one calculation run (steps 6 to 13) on plain values, of the
// complete search, of a chart and of the search for the gear to add.
#include "calc/chart.h"
#include "calc/complete_search.h"
#include "calc/gear_calc.h"
#include "calc/gear_suggestion.h"

#include <benchmark/benchmark.h>

namespace {

calc::GearTable initialGears() {
    return calc::GearTable{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 120, 127};
}

// 24 single gears and four filled combo pairs.
calc::GearTable fullGearSet() {
    return calc::GearTable{20, 24, 25, 28, 30, 32, 35, 36,  40, 44, 45, 48, 50, 52, 55, 56,
                           60, 63, 65, 70, 72, 75, 80, 127, 20, 40, 30, 60, 35, 70, 45, 90};
}

void runCalculation(benchmark::State& state, const calc::GearTable& gears, double pitchMm) {
    const double targetTpi = calc::TargetTpiFromMillimetres(pitchMm).value();
    for (auto _ : state) {
        calc::CalculationRun run =
            calc::CalculateTrains(gears, calc::SixteenTpiLeadPitch, targetTpi);
        benchmark::DoNotOptimize(run);
    }
}

// The initial gear list, 16 threads-per-inch lead screw, 1 mm: the list fills.
void calc_default(benchmark::State& state) {
    runCalculation(state, initialGears(), 1.0);
}

// Every gear, 0.05 mm: no train reaches the band.
void calc_worst(benchmark::State& state) {
    runCalculation(state, fullGearSet(), 0.05);
}

// Every gear, 1.25 mm: the list fills.
void calc_full_set(benchmark::State& state) {
    runCalculation(state, fullGearSet(), 1.25);
}

// Every gear, 1.25 mm: every mountable train.
void complete_full_set(benchmark::State& state) {
    const double targetTpi = calc::TargetTpiFromMillimetres(1.25).value();
    for (auto _ : state) {
        calc::CompleteOutcome outcome =
            calc::CompleteSearch(fullGearSet(), calc::SixteenTpiLeadPitch, targetTpi);
        benchmark::DoNotOptimize(outcome);
    }
}

// 80 standard pitches: ISO metric coarse, UNC, then the first UNF rows.
std::vector<calc::ThreadPitch> eightyPitches() {
    std::vector<calc::ThreadPitch> pitches;
    for (const calc::ThreadSeries series :
         {calc::ThreadSeries::IsoCoarse, calc::ThreadSeries::Unc, calc::ThreadSeries::Unf}) {
        for (const calc::ThreadPitch& pitch : calc::SeriesPitches(series)) {
            if (pitches.size() < 80) {
                pitches.push_back(pitch);
            }
        }
    }
    return pitches;
}

// Every gear: the chart of 80 pitches.
void chart_full_set(benchmark::State& state) {
    const std::vector<calc::ThreadPitch> pitches = eightyPitches();
    for (auto _ : state) {
        std::vector<calc::ChartRow> rows =
            calc::MakeChart(fullGearSet(), {16, calc::PitchUnit::ThreadsPerInch}, pitches);
        benchmark::DoNotOptimize(rows);
    }
}

// The 24 single gears less 72, no combo pairs: which gears to add for ISO fine,
// from 20 to 120 teeth.
void suggest_iso_fine(benchmark::State& state) {
    calc::GearTable gears{};
    int slot = 0;
    for (const double teeth : {20, 24, 25, 28, 30, 32, 35, 36, 40, 44, 45, 48,
                               50, 52, 55, 56, 60, 63, 65, 70, 75, 80, 127}) {
        gears[static_cast<std::size_t>(slot++)] = teeth;
    }
    const std::vector<calc::ThreadPitch>& pitches =
        calc::SeriesPitches(calc::ThreadSeries::IsoFine);
    for (auto _ : state) {
        std::optional<calc::GearSuggestion> suggestion = calc::SuggestGears(
            gears, {16, calc::PitchUnit::ThreadsPerInch}, pitches, calc::DefaultSuggestedRange);
        benchmark::DoNotOptimize(suggestion);
    }
}

} // namespace

BENCHMARK(calc_default)->Unit(benchmark::kMicrosecond);
BENCHMARK(calc_worst)->Unit(benchmark::kMicrosecond);
BENCHMARK(calc_full_set)->Unit(benchmark::kMicrosecond);
BENCHMARK(complete_full_set)->Unit(benchmark::kMicrosecond);
BENCHMARK(chart_full_set)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(suggest_iso_fine)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
