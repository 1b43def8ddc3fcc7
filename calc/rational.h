// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Exact fractions of 128-bit integers for the workshop answers (exactness,
// thread dial, fit length). Every operation checks for overflow and gives
// nullopt where a numerator or denominator would leave the range of
// Rational::Limit; callers then fall back to floating point.

#include <cstdint>
#include <optional>

namespace calc {

__extension__ typedef __int128 Int128;

struct Rational {
    // |num| and den stay below 2^126, so that sums and doublings cannot wrap.
    static constexpr Int128 Limit = Int128(1) << 126;

    Int128 num = 0;
    Int128 den = 1; // > 0; num and den have no common divisor

    friend bool operator==(const Rational&, const Rational&) = default;
};

// num / den in lowest terms; nullopt when den is 0 or a part is out of range.
std::optional<Rational> MakeRational(Int128 num, Int128 den);
Rational WholeNumber(std::int64_t n);

std::optional<Rational> Add(const Rational& x, const Rational& y);
std::optional<Rational> Subtract(const Rational& x, const Rational& y);
std::optional<Rational> Multiply(const Rational& x, const Rational& y);
// nullopt also when y is 0.
std::optional<Rational> Divide(const Rational& x, const Rational& y);

// The optional forms, so that a chain stops at its first overflow.
std::optional<Rational> Multiply(const std::optional<Rational>& x,
                                 const std::optional<Rational>& y);
std::optional<Rational> Divide(const std::optional<Rational>& x, const std::optional<Rational>& y);

// The least positive common multiple of two positive fractions:
// lcm(a/b, c/d) = lcm(a, c) / gcd(b, d). nullopt unless both are positive.
std::optional<Rational> LeastCommonMultiple(const Rational& x, const Rational& y);

bool IsWhole(const Rational& x);

// The number that the shortest decimal text of `value` (std::to_chars without
// a precision: the shortest text that reads back as the same double) stands
// for: 0.1 is 1/10, 1.5 is 3/2. nullopt for infinities, NaN and numbers whose
// decimal needs more than Limit (1e300, 1e-60).
std::optional<Rational> RationalOfShortestDecimal(double value);

// The double nearest to x, ties to even.
double NearestDouble(const Rational& x);

// 25.4 mm to the inch, exactly.
inline constexpr Rational MillimetresPerInch{127, 5};

} // namespace calc
