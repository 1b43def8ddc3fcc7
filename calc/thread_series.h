// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Standard thread series: the pitch of every size of the standards' tables.

#include "calc/outcome.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

enum class PitchUnit { Millimetres, ThreadsPerInch };

// One thread of a series: {"M6", 1.0, Millimetres}, {"1/4-20 UNC", 20, ThreadsPerInch}.
struct ThreadPitch {
    std::string designation;
    double pitch;
    PitchUnit unit;
};

enum class ThreadSeries {
    IsoCoarse,      // ISO 261 coarse pitches, M1 to M64
    IsoFine,        // ISO 261 fine pitches, M1x0.2 to M64x1.5
    Unc,            // Unified coarse, #1-64 to 4-4
    Unf,            // Unified fine, #0-80 to 1 1/2-12
    Bsw,            // British Standard Whitworth, 1/16 to 6 inch
    Bsf,            // British Standard Fine, 3/16 to 4 1/4 inch
    Ba,             // British Association, 0 BA to 16 BA (pitches in millimetres)
    Bsp,            // British Standard Pipe, parallel (G), G1/16 to G6
    Npt,            // American taper pipe, 1/16 to 24 inch ("14 OD" and up as ASME B1.20.1)
    Module,         // worm threads of module 0.5 to 3 ("module 1": pi mm)
    DiametralPitch, // worm threads of diametral pitch 8 to 48 ("DP 20": pi / 20 inch)
    Feeds           // fine feeds of 0.02 to 0.3 mm per turn ("feed 0.1")
};

inline constexpr std::array<ThreadSeries, 12> AllThreadSeries{ThreadSeries::IsoCoarse,
                                                              ThreadSeries::IsoFine,
                                                              ThreadSeries::Unc,
                                                              ThreadSeries::Unf,
                                                              ThreadSeries::Bsw,
                                                              ThreadSeries::Bsf,
                                                              ThreadSeries::Ba,
                                                              ThreadSeries::Bsp,
                                                              ThreadSeries::Npt,
                                                              ThreadSeries::Module,
                                                              ThreadSeries::DiametralPitch,
                                                              ThreadSeries::Feeds};

// "iso-coarse", "iso-fine", "unc", "unf", "bsw", "bsf", "ba", "bsp", "npt",
// "module", "dp", "feeds".
std::string_view SeriesKey(ThreadSeries series);
std::optional<ThreadSeries> SeriesFromKey(std::string_view key);

// One row per designation of the standard's table, smallest size first.
const std::vector<ThreadPitch>& SeriesPitches(ThreadSeries series);

// The pitch as threads per inch: a millimetre pitch through
// TargetTpiFromMillimetres (checked), a tpi pitch as it is.
Outcome<double> TargetTpiOf(const ThreadPitch& thread);

} // namespace calc
