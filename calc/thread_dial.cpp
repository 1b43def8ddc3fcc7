// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/thread_dial.h"

#include <limits>

namespace calc {

std::optional<DialAdvice> AdviseDial(const Rational& leadScrew, const Rational& realPitch,
                                     const ThreadDial& dial) {
    if (leadScrew.num <= 0 || realPitch.num <= 0 || dial.teeth < 1 || dial.lines < 1) {
        return std::nullopt;
    }
    const std::optional<Rational> turnsOfScrew = Divide(leadScrew, realPitch);
    if (!turnsOfScrew) {
        return std::nullopt;
    }
    if (IsWhole(*turnsOfScrew)) {
        return DialAdvice{true, 0};
    }
    // j lines = j * T * Pl / M is a multiple of lcm(Pl, P) exactly when j is a
    // whole multiple of lcm(Pl, P) * M / (T * Pl) = u / v in lowest terms:
    // the smallest such j is u.
    const std::optional<Rational> common = LeastCommonMultiple(leadScrew, realPitch);
    if (!common) {
        return std::nullopt;
    }
    const std::optional<Rational> oneLine =
        Divide(Multiply(leadScrew, WholeNumber(dial.teeth)), WholeNumber(dial.lines));
    const std::optional<Rational> lines = Divide(common, oneLine);
    if (!lines || lines->num > std::numeric_limits<std::int64_t>::max()) {
        return std::nullopt;
    }
    return DialAdvice{false, static_cast<std::uint64_t>(lines->num)};
}

std::optional<std::uint64_t> SameLineAfterTurns(const DialAdvice& advice, const ThreadDial& dial) {
    const auto M = static_cast<std::uint64_t>(dial.lines);
    if (advice.anyMoment || advice.everyLine % M != 0) {
        return std::nullopt;
    }
    return advice.everyLine / M;
}

bool ReversingIsSafer(const DialAdvice& advice, const ThreadDial& dial) {
    return !advice.anyMoment && advice.everyLine > static_cast<std::uint64_t>(dial.lines);
}

} // namespace calc
