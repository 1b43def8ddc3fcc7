// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/workshop_answers.h"

#include "calc/fit_length.h"
#include "calc/unit_conversion.h"

#include <cmath>

namespace calc {

namespace {

// |P / (N p) - 1|, in fractions where they fit.
double relativeLeadError(const ResultSlot& train, const std::optional<Rational>& real,
                         const std::optional<Rational>& wanted) {
    if (const std::optional<Rational> ratio = Divide(real, wanted)) {
        if (const std::optional<Rational> error = Subtract(*ratio, WholeNumber(1))) {
            return std::fabs(NearestDouble(*error));
        }
    }
    return std::fabs(1 / train.Accuracy - 1);
}

// The thread's pitch in millimetres, as a double; none for a pitch of 0 tpi.
std::optional<double> pitchMillimetres(const ThreadPitch& thread) {
    if (thread.unit == PitchUnit::Millimetres) {
        return thread.pitch;
    }
    if (const std::optional<Rational> mm = ExactLeadMm(thread, 1)) {
        return NearestDouble(*mm);
    }
    const Outcome<double> mm = RealPitchMillimetres(thread.pitch);
    return mm ? std::optional<double>(*mm) : std::nullopt;
}

} // namespace

std::optional<int> IndexTeeth(double A, int starts) {
    if (starts <= 1 || A <= 0 || A != std::floor(A) || A > 1e9 ||
        std::fmod(A, static_cast<double>(starts)) != 0) {
        return std::nullopt;
    }
    return static_cast<int>(A) / starts;
}

WorkshopAnswers AnswerTrain(const ResultSlot& train, const LeadScrew& lead,
                            const std::optional<ThreadPitch>& thread, const Threading& threading) {
    WorkshopAnswers answers;
    const std::optional<Rational> real = ExactRealPitchMm(train, lead);
    if (real) {
        answers.realPitchMm = NearestDouble(*real);
    } else if (const Outcome<double> mm = RealPitchMillimetres(train.RealTpi)) {
        answers.realPitchMm = *mm;
    }
    if (thread) {
        answers.exact = IsExactTrain(train, lead, *thread, threading.starts);
        const std::optional<double> pitch = pitchMillimetres(*thread);
        if (!answers.exact && pitch) {
            const std::optional<Rational> wanted = ExactLeadMm(*thread, threading.starts);
            answers.fitLengthMm = FitLengthMm(*pitch, relativeLeadError(train, real, wanted));
        }
    }
    if (threading.dial) {
        const std::optional<Rational> screw = ExactLeadScrewMm(lead);
        if (screw && real) {
            answers.dial = AdviseDial(*screw, *real, *threading.dial);
        }
    }
    answers.indexTeeth = IndexTeeth(train.A, threading.starts);
    return answers;
}

} // namespace calc
