// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The answers a machinist asks of a train beside its deviation: is it exact,
// how long does the thread stay in tolerance, where may the half nut close
// again, and how are the starts of a multi-start thread indexed.

#include "calc/exact_pitch.h"
#include "calc/lead_screw.h"
#include "calc/result_list.h"
#include "calc/thread_dial.h"
#include "calc/thread_series.h"

#include <optional>

namespace calc {

// What the chart and the check are asked beside the gears and the lead screw.
struct Threading {
    std::optional<ThreadDial> dial; // none: no dial advice
    int starts = 1;                 // N: the train cuts the lead N * p
};

inline constexpr int LargestStartCount = 99;
inline constexpr int LargestDialNumber = 9999; // teeth or lines of a dial

struct WorkshopAnswers {
    bool exact = false; // IsExactTrain; false without a wanted pitch
    // The lead the train cuts in millimetres: the double nearest to
    // ExactRealPitchMm (RealPitchMillimetres(RealTpi) where the fractions
    // overflow; none where that faults).
    std::optional<double> realPitchMm;
    // FitLengthMm for a train that is not exact, of the thread's pitch p (the
    // tolerance goes by the pitch, also for several starts) and
    // e = |P / (N p) - 1| in fractions (floating where they overflow:
    // |1 / Accuracy - 1|). None when exact or without a wanted pitch.
    std::optional<double> fitLengthMm;
    // AdviseDial on the lead screw and the train's exact real pitch; none
    // without a dial or where the fractions overflow.
    std::optional<DialAdvice> dial;
    // A / N when N > 1 divides A: turn gear A by that many teeth between
    // starts. None otherwise (then the top slide advances by one pitch).
    std::optional<int> indexTeeth;
};

// The answers for one train. `thread` is the wanted thread (its pitch, not
// its lead), none when the check is asked without a pitch; train.Accuracy is
// read only by the floating fallbacks.
WorkshopAnswers AnswerTrain(const ResultSlot& train, const LeadScrew& lead,
                            const std::optional<ThreadPitch>& thread, const Threading& threading);

// A / N when N > 1 and A is a whole multiple of N.
std::optional<int> IndexTeeth(double A, int starts);

} // namespace calc
