// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of a classic run, on the inputs of calc_default, calc_worst and
// calc_full_set: the exact search that stops at the 101st accepted train in
// search order, one sort of the trains it found (deviation, then tooth sum)
// and their fit tests. A whole run cannot do less; the reworking passes are
// what it does beyond this.
#include "calc/fit_filter.h"
#include "calc/gear_calc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

void runFloor(benchmark::State& state, const calc::GearTable& gears, double pitchMm) {
    const double lead = calc::SixteenTpiLeadPitch;
    const double targetTpi = calc::TargetTpiFromMillimetres(pitchMm).value();
    const calc::SearchValues values = calc::SearchValuesOf(lead, targetTpi);
    const auto goesBefore = [](const calc::ResultSlot& x, const calc::ResultSlot& y) {
        const double dx = std::fabs(x.Accuracy - 1);
        const double dy = std::fabs(y.Accuracy - 1);
        if (dx != dy) {
            return dx < dy;
        }
        return x.A + x.B + x.C + x.D > y.A + y.B + y.C + y.D;
    };
    for (auto _ : state) {
        calc::ResultList list;
        calc::ClearResultList(list);
        const int count =
            calc::SearchTrains(list, gears, lead, targetTpi, values.LowBound, values.HighBound);
        std::sort(list.begin(), list.begin() + count, goesBefore);
        int fitting = 0;
        for (int k = 0; k < count; ++k) {
            fitting += calc::PassesEveryFitTest(list[k]) ? 1 : 0;
        }
        benchmark::DoNotOptimize(list);
        benchmark::DoNotOptimize(fitting);
    }
}

calc::GearTable initialGears() {
    return calc::GearTable{30, 35, 40, 45, 50, 55, 60, 65, 70, 75, 80, 120, 127};
}

calc::GearTable fullGearSet() {
    return calc::GearTable{20, 24, 25, 28, 30, 32, 35, 36,  40, 44, 45, 48, 50, 52, 55, 56,
                           60, 63, 65, 70, 72, 75, 80, 127, 20, 40, 30, 60, 35, 70, 45, 90};
}

void floor_default(benchmark::State& state) {
    runFloor(state, initialGears(), 1.0);
}

void floor_worst(benchmark::State& state) {
    runFloor(state, fullGearSet(), 0.05);
}

void floor_full_set(benchmark::State& state) {
    runFloor(state, fullGearSet(), 1.25);
}

} // namespace

BENCHMARK(floor_default)->Unit(benchmark::kMicrosecond);
BENCHMARK(floor_worst)->Unit(benchmark::kMicrosecond);
BENCHMARK(floor_full_set)->Unit(benchmark::kMicrosecond);
