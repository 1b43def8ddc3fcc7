// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a train cuts the wanted lead exactly, decided in fractions: each
// number (tooth counts, lead screw, pitch) stands for its shortest decimal
// (see RationalOfShortestDecimal), and an inch is 127/5 mm exactly. Where a
// fraction does not fit in 128 bits (tooth counts such as 1e300, pitches such
// as 1e-60), the floating comparison |1 - Accuracy| <= ExactDeviation decides
// instead.

#include "calc/lead_screw.h"
#include "calc/rational.h"
#include "calc/result_list.h"
#include "calc/thread_series.h"

#include <optional>

namespace calc {

// The floating rule, for numbers too large for exact fractions.
inline constexpr double ExactDeviation = 1e-9;

// The lead of a thread of `starts` starts (1 or more), in the thread's unit:
// starts * pitch millimetres, or pitch / starts threads per inch. One start
// gives the thread unchanged.
ThreadPitch LeadOfThread(const ThreadPitch& thread, int starts);

// The lead screw's travel per turn in millimetres.
std::optional<Rational> ExactLeadScrewMm(const LeadScrew& lead);

// The wanted lead in millimetres: starts * pitch, a tpi pitch as 127/5 / tpi.
std::optional<Rational> ExactLeadMm(const ThreadPitch& thread, int starts);

// The travel per spindle turn of the train: lead screw * (A / B) * (C / D),
// a two-gear train (B = C = 0) lead screw * (A / D).
std::optional<Rational> ExactRealPitchMm(const ResultSlot& train, const LeadScrew& lead);

// The one rule of exactness of the chart, its gear suggestion and the check.
bool IsExactTrain(const ResultSlot& train, const LeadScrew& lead, const ThreadPitch& thread,
                  int starts);

} // namespace calc
