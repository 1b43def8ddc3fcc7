// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/exact_pitch.h"

#include <cmath>

namespace calc {

namespace {

// A length in millimetres from a pitch and its unit.
std::optional<Rational> millimetresOf(double pitch, PitchUnit unit) {
    const std::optional<Rational> number = RationalOfShortestDecimal(pitch);
    if (unit == PitchUnit::Millimetres) {
        return number;
    }
    return Divide(MillimetresPerInch, number);
}

} // namespace

ThreadPitch LeadOfThread(const ThreadPitch& thread, int starts) {
    if (starts == 1) {
        return thread;
    }
    // Not checked: an overflow to infinity faults where TargetTpiOf reads the lead.
    const double n = starts;
    return {thread.designation,
            thread.unit == PitchUnit::Millimetres ? n * thread.pitch : thread.pitch / n,
            thread.unit};
}

std::optional<Rational> ExactLeadScrewMm(const LeadScrew& lead) {
    return millimetresOf(lead.pitch, lead.unit);
}

std::optional<Rational> ExactLeadMm(const ThreadPitch& thread, int starts) {
    return Multiply(millimetresOf(thread.pitch, thread.unit), WholeNumber(starts));
}

std::optional<Rational> ExactRealPitchMm(const ResultSlot& train, const LeadScrew& lead) {
    const std::optional<Rational> screw = ExactLeadScrewMm(lead);
    const std::optional<Rational> A = RationalOfShortestDecimal(train.A);
    const std::optional<Rational> D = RationalOfShortestDecimal(train.D);
    if (train.B == 0 && train.C == 0) {
        return Multiply(screw, Divide(A, D));
    }
    const std::optional<Rational> B = RationalOfShortestDecimal(train.B);
    const std::optional<Rational> C = RationalOfShortestDecimal(train.C);
    return Multiply(screw, Multiply(Divide(A, B), Divide(C, D)));
}

bool IsExactTrain(const ResultSlot& train, const LeadScrew& lead, const ThreadPitch& thread,
                  int starts) {
    const std::optional<Rational> real = ExactRealPitchMm(train, lead);
    const std::optional<Rational> wanted = ExactLeadMm(thread, starts);
    if (real && wanted) {
        return *real == *wanted;
    }
    return std::fabs(1 - train.Accuracy) <= ExactDeviation;
}

} // namespace calc
