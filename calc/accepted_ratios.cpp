// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/accepted_ratios.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace calc {
namespace {

// Bit patterns of the positive doubles, in their order: the smallest
// subnormal, and infinity.
constexpr std::uint64_t SmallestPositive = 1;
constexpr std::uint64_t PositiveInfinity = 0x7FF0000000000000;

double fromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}

// First positive double (as bits) for which a predicate that is false and then
// true over the positive doubles holds; PositiveInfinity + 1 if none. `guess`
// is where the change is expected: steps that double from it fence the change
// in a few tests when the guess is close, and the bisection ends the search.
// Any guess gives the same answer; a poor one only costs more tests.
template <class Predicate> std::uint64_t firstTrue(Predicate holds, double guess) {
    if (holds(fromBits(SmallestPositive))) {
        return SmallestPositive;
    }
    if (!holds(fromBits(PositiveInfinity))) {
        return PositiveInfinity + 1;
    }
    // holds(no) is false and holds(yes) true throughout.
    std::uint64_t no = SmallestPositive;
    std::uint64_t yes = PositiveInfinity;
    const std::uint64_t near = std::bit_cast<std::uint64_t>(guess);
    if (near > no && near < yes) {
        // Steps away from the guess, toward the change, until one crosses it.
        const bool nearHolds = holds(fromBits(near));
        (nearHolds ? yes : no) = near;
        for (std::uint64_t step = 1; yes - no > step; step *= 2) {
            const std::uint64_t next = nearHolds ? yes - step : no + step;
            const bool nextHolds = holds(fromBits(next));
            (nextHolds ? yes : no) = next;
            if (nextHolds != nearHolds) {
                break;
            }
        }
    }
    while (yes - no > 1) {
        const std::uint64_t middle = no + (yes - no) / 2;
        (holds(fromBits(middle)) ? yes : no) = middle;
    }
    return yes;
}

} // namespace

std::optional<RatioBand> AcceptedRatios(double LeadPitchInch, double LowBound, double HighBound) {
    // RealTpi is positive only when the ratio has the lead's sign; its
    // magnitude u gives RealTpi 1 / (u * |lead|), non-increasing in u.
    const double lead = std::fabs(LeadPitchInch);
    const auto realTpi = [lead](double u) { return 1.0 / (u * lead); };
    // Each end lies within a few roundings of the ratio that gives its bound exactly.
    const std::uint64_t tooLarge =
        firstTrue([&](double u) { return !(realTpi(u) > LowBound); }, 1.0 / (LowBound * lead));
    const std::uint64_t first =
        firstTrue([&](double u) { return realTpi(u) < HighBound; }, 1.0 / (HighBound * lead));
    if (first >= tooLarge) {
        return std::nullopt;
    }
    const double smallest = fromBits(first);
    const double largest = fromBits(tooLarge - 1);
    if (LeadPitchInch > 0) {
        return RatioBand{smallest, largest};
    }
    return RatioBand{-largest, -smallest};
}

} // namespace calc
