// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/thread_series.h"

#include "calc/unit_conversion.h"

#include <numbers>
#include <string>

namespace calc {
namespace {

// The tables of the standards: ISO 261 (metric coarse and fine), ASME B1.1
// (UNC, UNF), BS 84 (BSW, BSF), BS 93 (BA), ISO 228-1 (BSP, G) and
// ASME B1.20.1 (NPT, sizes from 14 written "14 OD" as it writes them).
// Fine metric rows list a size's pitches largest first. 13/16 is no BSF size
// of BS 84.

std::vector<ThreadPitch> isoCoarse() {
    return {
        {"M1", 0.25, PitchUnit::Millimetres},   {"M1.1", 0.25, PitchUnit::Millimetres},
        {"M1.2", 0.25, PitchUnit::Millimetres}, {"M1.4", 0.3, PitchUnit::Millimetres},
        {"M1.6", 0.35, PitchUnit::Millimetres}, {"M1.8", 0.35, PitchUnit::Millimetres},
        {"M2", 0.4, PitchUnit::Millimetres},    {"M2.2", 0.45, PitchUnit::Millimetres},
        {"M2.5", 0.45, PitchUnit::Millimetres}, {"M3", 0.5, PitchUnit::Millimetres},
        {"M3.5", 0.6, PitchUnit::Millimetres},  {"M4", 0.7, PitchUnit::Millimetres},
        {"M4.5", 0.75, PitchUnit::Millimetres}, {"M5", 0.8, PitchUnit::Millimetres},
        {"M6", 1, PitchUnit::Millimetres},      {"M7", 1, PitchUnit::Millimetres},
        {"M8", 1.25, PitchUnit::Millimetres},   {"M9", 1.25, PitchUnit::Millimetres},
        {"M10", 1.5, PitchUnit::Millimetres},   {"M11", 1.5, PitchUnit::Millimetres},
        {"M12", 1.75, PitchUnit::Millimetres},  {"M14", 2, PitchUnit::Millimetres},
        {"M16", 2, PitchUnit::Millimetres},     {"M18", 2.5, PitchUnit::Millimetres},
        {"M20", 2.5, PitchUnit::Millimetres},   {"M22", 2.5, PitchUnit::Millimetres},
        {"M24", 3, PitchUnit::Millimetres},     {"M27", 3, PitchUnit::Millimetres},
        {"M30", 3.5, PitchUnit::Millimetres},   {"M33", 3.5, PitchUnit::Millimetres},
        {"M36", 4, PitchUnit::Millimetres},     {"M39", 4, PitchUnit::Millimetres},
        {"M42", 4.5, PitchUnit::Millimetres},   {"M45", 4.5, PitchUnit::Millimetres},
        {"M48", 5, PitchUnit::Millimetres},     {"M52", 5, PitchUnit::Millimetres},
        {"M56", 5.5, PitchUnit::Millimetres},   {"M60", 5.5, PitchUnit::Millimetres},
        {"M64", 6, PitchUnit::Millimetres},
    };
}

std::vector<ThreadPitch> isoFine() {
    return {
        {"M1x0.2", 0.2, PitchUnit::Millimetres},     {"M1.1x0.2", 0.2, PitchUnit::Millimetres},
        {"M1.2x0.2", 0.2, PitchUnit::Millimetres},   {"M1.4x0.2", 0.2, PitchUnit::Millimetres},
        {"M1.6x0.2", 0.2, PitchUnit::Millimetres},   {"M1.8x0.2", 0.2, PitchUnit::Millimetres},
        {"M2x0.25", 0.25, PitchUnit::Millimetres},   {"M2.2x0.25", 0.25, PitchUnit::Millimetres},
        {"M2.5x0.35", 0.35, PitchUnit::Millimetres}, {"M3x0.35", 0.35, PitchUnit::Millimetres},
        {"M3.5x0.35", 0.35, PitchUnit::Millimetres}, {"M4x0.5", 0.5, PitchUnit::Millimetres},
        {"M4.5x0.5", 0.5, PitchUnit::Millimetres},   {"M5x0.5", 0.5, PitchUnit::Millimetres},
        {"M5.5x0.5", 0.5, PitchUnit::Millimetres},   {"M6x0.75", 0.75, PitchUnit::Millimetres},
        {"M7x0.75", 0.75, PitchUnit::Millimetres},   {"M8x1", 1, PitchUnit::Millimetres},
        {"M8x0.75", 0.75, PitchUnit::Millimetres},   {"M9x1", 1, PitchUnit::Millimetres},
        {"M9x0.75", 0.75, PitchUnit::Millimetres},   {"M10x1.25", 1.25, PitchUnit::Millimetres},
        {"M10x1", 1, PitchUnit::Millimetres},        {"M10x0.75", 0.75, PitchUnit::Millimetres},
        {"M11x1", 1, PitchUnit::Millimetres},        {"M11x0.75", 0.75, PitchUnit::Millimetres},
        {"M12x1.5", 1.5, PitchUnit::Millimetres},    {"M12x1.25", 1.25, PitchUnit::Millimetres},
        {"M12x1", 1, PitchUnit::Millimetres},        {"M14x1.5", 1.5, PitchUnit::Millimetres},
        {"M14x1.25", 1.25, PitchUnit::Millimetres},  {"M14x1", 1, PitchUnit::Millimetres},
        {"M15x1.5", 1.5, PitchUnit::Millimetres},    {"M15x1", 1, PitchUnit::Millimetres},
        {"M16x1.5", 1.5, PitchUnit::Millimetres},    {"M16x1", 1, PitchUnit::Millimetres},
        {"M17x1.5", 1.5, PitchUnit::Millimetres},    {"M17x1", 1, PitchUnit::Millimetres},
        {"M18x2", 2, PitchUnit::Millimetres},        {"M18x1.5", 1.5, PitchUnit::Millimetres},
        {"M18x1", 1, PitchUnit::Millimetres},        {"M20x2", 2, PitchUnit::Millimetres},
        {"M20x1.5", 1.5, PitchUnit::Millimetres},    {"M20x1", 1, PitchUnit::Millimetres},
        {"M22x2", 2, PitchUnit::Millimetres},        {"M22x1.5", 1.5, PitchUnit::Millimetres},
        {"M22x1", 1, PitchUnit::Millimetres},        {"M24x2", 2, PitchUnit::Millimetres},
        {"M24x1.5", 1.5, PitchUnit::Millimetres},    {"M24x1", 1, PitchUnit::Millimetres},
        {"M25x2", 2, PitchUnit::Millimetres},        {"M25x1.5", 1.5, PitchUnit::Millimetres},
        {"M25x1", 1, PitchUnit::Millimetres},        {"M26x1.5", 1.5, PitchUnit::Millimetres},
        {"M27x2", 2, PitchUnit::Millimetres},        {"M27x1.5", 1.5, PitchUnit::Millimetres},
        {"M27x1", 1, PitchUnit::Millimetres},        {"M28x2", 2, PitchUnit::Millimetres},
        {"M28x1.5", 1.5, PitchUnit::Millimetres},    {"M28x1", 1, PitchUnit::Millimetres},
        {"M30x3", 3, PitchUnit::Millimetres},        {"M30x2", 2, PitchUnit::Millimetres},
        {"M30x1.5", 1.5, PitchUnit::Millimetres},    {"M30x1", 1, PitchUnit::Millimetres},
        {"M32x2", 2, PitchUnit::Millimetres},        {"M32x1.5", 1.5, PitchUnit::Millimetres},
        {"M33x3", 3, PitchUnit::Millimetres},        {"M33x2", 2, PitchUnit::Millimetres},
        {"M33x1.5", 1.5, PitchUnit::Millimetres},    {"M35x1.5", 1.5, PitchUnit::Millimetres},
        {"M36x3", 3, PitchUnit::Millimetres},        {"M36x2", 2, PitchUnit::Millimetres},
        {"M36x1.5", 1.5, PitchUnit::Millimetres},    {"M38x1.5", 1.5, PitchUnit::Millimetres},
        {"M39x3", 3, PitchUnit::Millimetres},        {"M39x2", 2, PitchUnit::Millimetres},
        {"M39x1.5", 1.5, PitchUnit::Millimetres},    {"M40x3", 3, PitchUnit::Millimetres},
        {"M40x2", 2, PitchUnit::Millimetres},        {"M40x1.5", 1.5, PitchUnit::Millimetres},
        {"M42x4", 4, PitchUnit::Millimetres},        {"M42x3", 3, PitchUnit::Millimetres},
        {"M42x2", 2, PitchUnit::Millimetres},        {"M42x1.5", 1.5, PitchUnit::Millimetres},
        {"M45x4", 4, PitchUnit::Millimetres},        {"M45x3", 3, PitchUnit::Millimetres},
        {"M45x2", 2, PitchUnit::Millimetres},        {"M45x1.5", 1.5, PitchUnit::Millimetres},
        {"M48x4", 4, PitchUnit::Millimetres},        {"M48x3", 3, PitchUnit::Millimetres},
        {"M48x2", 2, PitchUnit::Millimetres},        {"M48x1.5", 1.5, PitchUnit::Millimetres},
        {"M50x3", 3, PitchUnit::Millimetres},        {"M50x2", 2, PitchUnit::Millimetres},
        {"M50x1.5", 1.5, PitchUnit::Millimetres},    {"M52x4", 4, PitchUnit::Millimetres},
        {"M52x3", 3, PitchUnit::Millimetres},        {"M52x2", 2, PitchUnit::Millimetres},
        {"M52x1.5", 1.5, PitchUnit::Millimetres},    {"M55x4", 4, PitchUnit::Millimetres},
        {"M55x3", 3, PitchUnit::Millimetres},        {"M55x2", 2, PitchUnit::Millimetres},
        {"M55x1.5", 1.5, PitchUnit::Millimetres},    {"M56x4", 4, PitchUnit::Millimetres},
        {"M56x3", 3, PitchUnit::Millimetres},        {"M56x2", 2, PitchUnit::Millimetres},
        {"M56x1.5", 1.5, PitchUnit::Millimetres},    {"M58x4", 4, PitchUnit::Millimetres},
        {"M58x3", 3, PitchUnit::Millimetres},        {"M58x2", 2, PitchUnit::Millimetres},
        {"M58x1.5", 1.5, PitchUnit::Millimetres},    {"M60x4", 4, PitchUnit::Millimetres},
        {"M60x3", 3, PitchUnit::Millimetres},        {"M60x2", 2, PitchUnit::Millimetres},
        {"M60x1.5", 1.5, PitchUnit::Millimetres},    {"M62x4", 4, PitchUnit::Millimetres},
        {"M62x3", 3, PitchUnit::Millimetres},        {"M62x2", 2, PitchUnit::Millimetres},
        {"M62x1.5", 1.5, PitchUnit::Millimetres},    {"M64x4", 4, PitchUnit::Millimetres},
        {"M64x3", 3, PitchUnit::Millimetres},        {"M64x2", 2, PitchUnit::Millimetres},
        {"M64x1.5", 1.5, PitchUnit::Millimetres},
    };
}

std::vector<ThreadPitch> unc() {
    return {
        {"#1-64 UNC", 64, PitchUnit::ThreadsPerInch},
        {"#2-56 UNC", 56, PitchUnit::ThreadsPerInch},
        {"#3-48 UNC", 48, PitchUnit::ThreadsPerInch},
        {"#4-40 UNC", 40, PitchUnit::ThreadsPerInch},
        {"#5-40 UNC", 40, PitchUnit::ThreadsPerInch},
        {"#6-32 UNC", 32, PitchUnit::ThreadsPerInch},
        {"#8-32 UNC", 32, PitchUnit::ThreadsPerInch},
        {"#10-24 UNC", 24, PitchUnit::ThreadsPerInch},
        {"#12-24 UNC", 24, PitchUnit::ThreadsPerInch},
        {"1/4-20 UNC", 20, PitchUnit::ThreadsPerInch},
        {"5/16-18 UNC", 18, PitchUnit::ThreadsPerInch},
        {"3/8-16 UNC", 16, PitchUnit::ThreadsPerInch},
        {"7/16-14 UNC", 14, PitchUnit::ThreadsPerInch},
        {"1/2-13 UNC", 13, PitchUnit::ThreadsPerInch},
        {"9/16-12 UNC", 12, PitchUnit::ThreadsPerInch},
        {"5/8-11 UNC", 11, PitchUnit::ThreadsPerInch},
        {"3/4-10 UNC", 10, PitchUnit::ThreadsPerInch},
        {"7/8-9 UNC", 9, PitchUnit::ThreadsPerInch},
        {"1-8 UNC", 8, PitchUnit::ThreadsPerInch},
        {"1 1/8-7 UNC", 7, PitchUnit::ThreadsPerInch},
        {"1 1/4-7 UNC", 7, PitchUnit::ThreadsPerInch},
        {"1 3/8-6 UNC", 6, PitchUnit::ThreadsPerInch},
        {"1 1/2-6 UNC", 6, PitchUnit::ThreadsPerInch},
        {"1 3/4-5 UNC", 5, PitchUnit::ThreadsPerInch},
        {"2-4 1/2 UNC", 4.5, PitchUnit::ThreadsPerInch},
        {"2 1/4-4 1/2 UNC", 4.5, PitchUnit::ThreadsPerInch},
        {"2 1/2-4 UNC", 4, PitchUnit::ThreadsPerInch},
        {"2 3/4-4 UNC", 4, PitchUnit::ThreadsPerInch},
        {"3-4 UNC", 4, PitchUnit::ThreadsPerInch},
        {"3 1/4-4 UNC", 4, PitchUnit::ThreadsPerInch},
        {"3 1/2-4 UNC", 4, PitchUnit::ThreadsPerInch},
        {"3 3/4-4 UNC", 4, PitchUnit::ThreadsPerInch},
        {"4-4 UNC", 4, PitchUnit::ThreadsPerInch},
    };
}

std::vector<ThreadPitch> unf() {
    return {
        {"#0-80 UNF", 80, PitchUnit::ThreadsPerInch},
        {"#1-72 UNF", 72, PitchUnit::ThreadsPerInch},
        {"#2-64 UNF", 64, PitchUnit::ThreadsPerInch},
        {"#3-56 UNF", 56, PitchUnit::ThreadsPerInch},
        {"#4-48 UNF", 48, PitchUnit::ThreadsPerInch},
        {"#5-44 UNF", 44, PitchUnit::ThreadsPerInch},
        {"#6-40 UNF", 40, PitchUnit::ThreadsPerInch},
        {"#8-36 UNF", 36, PitchUnit::ThreadsPerInch},
        {"#10-32 UNF", 32, PitchUnit::ThreadsPerInch},
        {"#12-28 UNF", 28, PitchUnit::ThreadsPerInch},
        {"1/4-28 UNF", 28, PitchUnit::ThreadsPerInch},
        {"5/16-24 UNF", 24, PitchUnit::ThreadsPerInch},
        {"3/8-24 UNF", 24, PitchUnit::ThreadsPerInch},
        {"7/16-20 UNF", 20, PitchUnit::ThreadsPerInch},
        {"1/2-20 UNF", 20, PitchUnit::ThreadsPerInch},
        {"9/16-18 UNF", 18, PitchUnit::ThreadsPerInch},
        {"5/8-18 UNF", 18, PitchUnit::ThreadsPerInch},
        {"3/4-16 UNF", 16, PitchUnit::ThreadsPerInch},
        {"7/8-14 UNF", 14, PitchUnit::ThreadsPerInch},
        {"1-12 UNF", 12, PitchUnit::ThreadsPerInch},
        {"1 1/8-12 UNF", 12, PitchUnit::ThreadsPerInch},
        {"1 1/4-12 UNF", 12, PitchUnit::ThreadsPerInch},
        {"1 3/8-12 UNF", 12, PitchUnit::ThreadsPerInch},
        {"1 1/2-12 UNF", 12, PitchUnit::ThreadsPerInch},
    };
}

std::vector<ThreadPitch> bsw() {
    return {
        {"1/16 BSW", 60, PitchUnit::ThreadsPerInch},
        {"3/32 BSW", 48, PitchUnit::ThreadsPerInch},
        {"1/8 BSW", 40, PitchUnit::ThreadsPerInch},
        {"5/32 BSW", 32, PitchUnit::ThreadsPerInch},
        {"3/16 BSW", 24, PitchUnit::ThreadsPerInch},
        {"7/32 BSW", 24, PitchUnit::ThreadsPerInch},
        {"1/4 BSW", 20, PitchUnit::ThreadsPerInch},
        {"5/16 BSW", 18, PitchUnit::ThreadsPerInch},
        {"3/8 BSW", 16, PitchUnit::ThreadsPerInch},
        {"7/16 BSW", 14, PitchUnit::ThreadsPerInch},
        {"1/2 BSW", 12, PitchUnit::ThreadsPerInch},
        {"9/16 BSW", 12, PitchUnit::ThreadsPerInch},
        {"5/8 BSW", 11, PitchUnit::ThreadsPerInch},
        {"11/16 BSW", 11, PitchUnit::ThreadsPerInch},
        {"3/4 BSW", 10, PitchUnit::ThreadsPerInch},
        {"13/16 BSW", 10, PitchUnit::ThreadsPerInch},
        {"7/8 BSW", 9, PitchUnit::ThreadsPerInch},
        {"15/16 BSW", 9, PitchUnit::ThreadsPerInch},
        {"1 BSW", 8, PitchUnit::ThreadsPerInch},
        {"1 1/8 BSW", 7, PitchUnit::ThreadsPerInch},
        {"1 1/4 BSW", 7, PitchUnit::ThreadsPerInch},
        {"1 3/8 BSW", 6, PitchUnit::ThreadsPerInch},
        {"1 1/2 BSW", 6, PitchUnit::ThreadsPerInch},
        {"1 5/8 BSW", 5, PitchUnit::ThreadsPerInch},
        {"1 3/4 BSW", 5, PitchUnit::ThreadsPerInch},
        {"1 7/8 BSW", 4.5, PitchUnit::ThreadsPerInch},
        {"2 BSW", 4.5, PitchUnit::ThreadsPerInch},
        {"2 1/4 BSW", 4, PitchUnit::ThreadsPerInch},
        {"2 1/2 BSW", 4, PitchUnit::ThreadsPerInch},
        {"2 3/4 BSW", 3.5, PitchUnit::ThreadsPerInch},
        {"3 BSW", 3.5, PitchUnit::ThreadsPerInch},
        {"3 1/4 BSW", 3.25, PitchUnit::ThreadsPerInch},
        {"3 1/2 BSW", 3.25, PitchUnit::ThreadsPerInch},
        {"3 3/4 BSW", 3, PitchUnit::ThreadsPerInch},
        {"4 BSW", 3, PitchUnit::ThreadsPerInch},
        {"4 1/2 BSW", 2.875, PitchUnit::ThreadsPerInch},
        {"5 BSW", 2.75, PitchUnit::ThreadsPerInch},
        {"5 1/2 BSW", 2.625, PitchUnit::ThreadsPerInch},
        {"6 BSW", 2.5, PitchUnit::ThreadsPerInch},
    };
}

std::vector<ThreadPitch> bsf() {
    return {
        {"3/16 BSF", 32, PitchUnit::ThreadsPerInch},
        {"7/32 BSF", 28, PitchUnit::ThreadsPerInch},
        {"1/4 BSF", 26, PitchUnit::ThreadsPerInch},
        {"9/32 BSF", 26, PitchUnit::ThreadsPerInch},
        {"5/16 BSF", 22, PitchUnit::ThreadsPerInch},
        {"3/8 BSF", 20, PitchUnit::ThreadsPerInch},
        {"7/16 BSF", 18, PitchUnit::ThreadsPerInch},
        {"1/2 BSF", 16, PitchUnit::ThreadsPerInch},
        {"9/16 BSF", 16, PitchUnit::ThreadsPerInch},
        {"5/8 BSF", 14, PitchUnit::ThreadsPerInch},
        {"11/16 BSF", 14, PitchUnit::ThreadsPerInch},
        {"3/4 BSF", 12, PitchUnit::ThreadsPerInch},
        {"7/8 BSF", 11, PitchUnit::ThreadsPerInch},
        {"1 BSF", 10, PitchUnit::ThreadsPerInch},
        {"1 1/8 BSF", 9, PitchUnit::ThreadsPerInch},
        {"1 1/4 BSF", 9, PitchUnit::ThreadsPerInch},
        {"1 3/8 BSF", 8, PitchUnit::ThreadsPerInch},
        {"1 1/2 BSF", 8, PitchUnit::ThreadsPerInch},
        {"1 5/8 BSF", 8, PitchUnit::ThreadsPerInch},
        {"1 3/4 BSF", 7, PitchUnit::ThreadsPerInch},
        {"2 BSF", 7, PitchUnit::ThreadsPerInch},
        {"2 1/4 BSF", 6, PitchUnit::ThreadsPerInch},
        {"2 1/2 BSF", 6, PitchUnit::ThreadsPerInch},
        {"2 3/4 BSF", 6, PitchUnit::ThreadsPerInch},
        {"3 BSF", 5, PitchUnit::ThreadsPerInch},
        {"3 1/4 BSF", 5, PitchUnit::ThreadsPerInch},
        {"3 1/2 BSF", 4.5, PitchUnit::ThreadsPerInch},
        {"3 3/4 BSF", 4.5, PitchUnit::ThreadsPerInch},
        {"4 BSF", 4.5, PitchUnit::ThreadsPerInch},
        {"4 1/4 BSF", 4, PitchUnit::ThreadsPerInch},
    };
}

std::vector<ThreadPitch> ba() {
    return {
        {"0 BA", 1, PitchUnit::Millimetres},     {"1 BA", 0.9, PitchUnit::Millimetres},
        {"2 BA", 0.81, PitchUnit::Millimetres},  {"3 BA", 0.73, PitchUnit::Millimetres},
        {"4 BA", 0.66, PitchUnit::Millimetres},  {"5 BA", 0.59, PitchUnit::Millimetres},
        {"6 BA", 0.53, PitchUnit::Millimetres},  {"7 BA", 0.48, PitchUnit::Millimetres},
        {"8 BA", 0.43, PitchUnit::Millimetres},  {"9 BA", 0.39, PitchUnit::Millimetres},
        {"10 BA", 0.35, PitchUnit::Millimetres}, {"11 BA", 0.31, PitchUnit::Millimetres},
        {"12 BA", 0.28, PitchUnit::Millimetres}, {"13 BA", 0.25, PitchUnit::Millimetres},
        {"14 BA", 0.23, PitchUnit::Millimetres}, {"15 BA", 0.21, PitchUnit::Millimetres},
        {"16 BA", 0.19, PitchUnit::Millimetres},
    };
}

std::vector<ThreadPitch> bsp() {
    return {
        {"G1/16", 28, PitchUnit::ThreadsPerInch},  {"G1/8", 28, PitchUnit::ThreadsPerInch},
        {"G1/4", 19, PitchUnit::ThreadsPerInch},   {"G3/8", 19, PitchUnit::ThreadsPerInch},
        {"G1/2", 14, PitchUnit::ThreadsPerInch},   {"G5/8", 14, PitchUnit::ThreadsPerInch},
        {"G3/4", 14, PitchUnit::ThreadsPerInch},   {"G7/8", 14, PitchUnit::ThreadsPerInch},
        {"G1", 11, PitchUnit::ThreadsPerInch},     {"G1 1/8", 11, PitchUnit::ThreadsPerInch},
        {"G1 1/4", 11, PitchUnit::ThreadsPerInch}, {"G1 1/2", 11, PitchUnit::ThreadsPerInch},
        {"G1 3/4", 11, PitchUnit::ThreadsPerInch}, {"G2", 11, PitchUnit::ThreadsPerInch},
        {"G2 1/4", 11, PitchUnit::ThreadsPerInch}, {"G2 1/2", 11, PitchUnit::ThreadsPerInch},
        {"G2 3/4", 11, PitchUnit::ThreadsPerInch}, {"G3", 11, PitchUnit::ThreadsPerInch},
        {"G3 1/2", 11, PitchUnit::ThreadsPerInch}, {"G4", 11, PitchUnit::ThreadsPerInch},
        {"G4 1/2", 11, PitchUnit::ThreadsPerInch}, {"G5", 11, PitchUnit::ThreadsPerInch},
        {"G5 1/2", 11, PitchUnit::ThreadsPerInch}, {"G6", 11, PitchUnit::ThreadsPerInch},
    };
}

std::vector<ThreadPitch> npt() {
    return {
        {"1/16-27 NPT", 27, PitchUnit::ThreadsPerInch},
        {"1/8-27 NPT", 27, PitchUnit::ThreadsPerInch},
        {"1/4-18 NPT", 18, PitchUnit::ThreadsPerInch},
        {"3/8-18 NPT", 18, PitchUnit::ThreadsPerInch},
        {"1/2-14 NPT", 14, PitchUnit::ThreadsPerInch},
        {"3/4-14 NPT", 14, PitchUnit::ThreadsPerInch},
        {"1-11 1/2 NPT", 11.5, PitchUnit::ThreadsPerInch},
        {"1 1/4-11 1/2 NPT", 11.5, PitchUnit::ThreadsPerInch},
        {"1 1/2-11 1/2 NPT", 11.5, PitchUnit::ThreadsPerInch},
        {"2-11 1/2 NPT", 11.5, PitchUnit::ThreadsPerInch},
        {"2 1/2-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"3-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"3 1/2-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"4-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"5-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"6-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"8-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"10-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"12-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"14 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"16 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"18 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"20 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
        {"24 OD-8 NPT", 8, PitchUnit::ThreadsPerInch},
    };
}

// A step of a series: its number as designated and as a double.
struct Step {
    const char* text;
    double value;
};

// Worm threads of module m: pitch pi m millimetres.
std::vector<ThreadPitch> module() {
    std::vector<ThreadPitch> rows;
    for (const Step m : {Step{"0.5", 0.5}, Step{"0.75", 0.75}, Step{"1", 1}, Step{"1.25", 1.25},
                         Step{"1.5", 1.5}, Step{"2", 2}, Step{"2.5", 2.5}, Step{"3", 3}}) {
        rows.push_back(
            {std::string("module ") + m.text, std::numbers::pi * m.value, PitchUnit::Millimetres});
    }
    return rows;
}

// Worm threads of diametral pitch DP: pitch pi / DP inch, DP / pi threads per inch.
std::vector<ThreadPitch> diametralPitch() {
    std::vector<ThreadPitch> rows;
    for (const int dp : {8, 10, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40, 48}) {
        rows.push_back(
            {"DP " + std::to_string(dp), dp / std::numbers::pi, PitchUnit::ThreadsPerInch});
    }
    return rows;
}

// Fine feeds in millimetres per turn, for lathes without a feed box.
std::vector<ThreadPitch> feeds() {
    std::vector<ThreadPitch> rows;
    for (const Step feed :
         {Step{"0.02", 0.02}, Step{"0.03", 0.03}, Step{"0.04", 0.04}, Step{"0.05", 0.05},
          Step{"0.06", 0.06}, Step{"0.08", 0.08}, Step{"0.1", 0.1}, Step{"0.12", 0.12},
          Step{"0.15", 0.15}, Step{"0.2", 0.2}, Step{"0.25", 0.25}, Step{"0.3", 0.3}}) {
        rows.push_back({std::string("feed ") + feed.text, feed.value, PitchUnit::Millimetres});
    }
    return rows;
}

} // namespace

std::string_view SeriesKey(ThreadSeries series) {
    switch (series) {
    case ThreadSeries::IsoCoarse:
        return "iso-coarse";
    case ThreadSeries::IsoFine:
        return "iso-fine";
    case ThreadSeries::Unc:
        return "unc";
    case ThreadSeries::Unf:
        return "unf";
    case ThreadSeries::Bsw:
        return "bsw";
    case ThreadSeries::Bsf:
        return "bsf";
    case ThreadSeries::Ba:
        return "ba";
    case ThreadSeries::Bsp:
        return "bsp";
    case ThreadSeries::Npt:
        return "npt";
    case ThreadSeries::Module:
        return "module";
    case ThreadSeries::DiametralPitch:
        return "dp";
    case ThreadSeries::Feeds:
        return "feeds";
    }
    return {};
}

std::optional<ThreadSeries> SeriesFromKey(std::string_view key) {
    for (const ThreadSeries series : AllThreadSeries) {
        if (SeriesKey(series) == key) {
            return series;
        }
    }
    return std::nullopt;
}

const std::vector<ThreadPitch>& SeriesPitches(ThreadSeries series) {
    static const std::vector<ThreadPitch> tables[] = {
        isoCoarse(), isoFine(),        unc(),  unf(), bsw(), bsf(), ba(), bsp(), npt(),
        module(),    diametralPitch(), feeds()};
    return tables[static_cast<int>(series)];
}

Outcome<double> TargetTpiOf(const ThreadPitch& thread) {
    if (thread.unit == PitchUnit::Millimetres) {
        return TargetTpiFromMillimetres(thread.pitch);
    }
    return thread.pitch;
}

} // namespace calc
