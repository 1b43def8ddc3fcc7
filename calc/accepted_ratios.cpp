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
// true over the positive doubles holds; PositiveInfinity + 1 if none.
template <class Predicate> std::uint64_t firstTrue(Predicate holds) {
    if (holds(fromBits(SmallestPositive))) {
        return SmallestPositive;
    }
    if (!holds(fromBits(PositiveInfinity))) {
        return PositiveInfinity + 1;
    }
    std::uint64_t no = SmallestPositive;
    std::uint64_t yes = PositiveInfinity;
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
    const std::uint64_t tooLarge = firstTrue([&](double u) { return !(realTpi(u) > LowBound); });
    const std::uint64_t first = firstTrue([&](double u) { return realTpi(u) < HighBound; });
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
