// SPDX-License-Identifier: GPL-3.0-or-later
// Exact fractions: the shortest decimal of a double, arithmetic, rounding
// back to a double, each against an independent model.

#include "calc/rational.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numeric>
#include <optional>
#include <random>
#include <string>

namespace {

using calc::Int128;
using calc::Rational;

Rational Q(std::int64_t num, std::int64_t den) {
    return *calc::MakeRational(num, den);
}

TEST(Rational, ShortestDecimalOfADouble) {
    struct Case {
        double value;
        std::optional<Rational> expected;
    };
    const Int128 e30 = Int128(1000000000000000) * 1000000000000000;
    const Case cases[] = {
        {1.5, Q(3, 2)},
        {0.1, Q(1, 10)},
        {25.4, Q(127, 5)},
        {-0.25, Q(-1, 4)},
        {0.0, Q(0, 1)},
        {16.0000001, Q(160000001, 10000000)},
        {1.0000000001, Q(10000000001, 10000000000)},
        {127, Q(127, 1)},
        {1e20, Rational{Int128(100000000000) * 1000000000, 1}},
        {1e-30, Rational{1, e30}},
        {0.1 + 0.2, Q(30000000000000004, 100000000000000000)}, // 0.30000000000000004
        {1e300, std::nullopt},
        {1e-60, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(calc::RationalOfShortestDecimal(c.value), c.expected);
    }
}

// Every double whose shortest decimal fits comes back from its fraction
// unchanged: the decimal reads back as the double, and NearestDouble rounds
// that decimal's exact value.
TEST(Rational, NearestDoubleOfTheShortestDecimalIsTheDoubleItself) {
    std::mt19937_64 random(11);
    int checked = 0;
    for (int n = 0; n < 200000; ++n) {
        double value = 0;
        if (n % 2 == 0) {
            // Any bit pattern with an exponent between 2^-60 and 2^60.
            const std::uint64_t bits = (random() & 0x800FFFFFFFFFFFFFull) |
                                       (static_cast<std::uint64_t>(963 + random() % 121) << 52);
            value = std::bit_cast<double>(bits);
        } else {
            // Short decimals, as typed: up to six digits, up to four decimals.
            value = static_cast<double>(random() % 1000000) / std::pow(10.0, random() % 5);
        }
        const std::optional<Rational> exact = calc::RationalOfShortestDecimal(value);
        if (!exact) {
            continue;
        }
        ++checked;
        ASSERT_EQ(calc::NearestDouble(*exact), value) << value;
    }
    EXPECT_GT(checked, 150000);
}

// The correctly rounded double of n / d through a long decimal expansion
// and std::from_chars, which rounds correctly.
double ReferenceDouble(std::uint64_t n, std::uint64_t d) {
    std::string text = std::to_string(n / d) + ".";
    __extension__ unsigned __int128 r = n % d;
    for (int k = 0; k < 80; ++k) {
        r *= 10;
        text += static_cast<char>('0' + static_cast<int>(r / d));
        r %= d;
    }
    if (r != 0) {
        text += '1'; // stands for the rest: never a tie where there is none
    }
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

TEST(Rational, NearestDoubleRoundsEveryFractionCorrectly) {
    std::mt19937_64 random(3);
    for (int k = 0; k < 100000; ++k) {
        const int bits = 1 + static_cast<int>(random() % 62);
        const std::uint64_t n = 1 + random() % (std::uint64_t(1) << bits);
        const std::uint64_t d = 1 + random() % (std::uint64_t(1) << (1 + random() % 62));
        const Rational x = *calc::MakeRational(n, d);
        ASSERT_EQ(calc::NearestDouble(x), ReferenceDouble(n, d)) << n << "/" << d;
        ASSERT_EQ(calc::NearestDouble(Rational{-x.num, x.den}), -ReferenceDouble(n, d));
    }
    // Ties go to the even neighbour: 2^53 + 1 and 2^53 + 3.
    const std::int64_t big = std::int64_t(1) << 53;
    EXPECT_EQ(calc::NearestDouble(Q(big + 1, 1)), 0x1p53);
    EXPECT_EQ(calc::NearestDouble(Q(big + 3, 1)), 0x1p53 + 4);
}

// The four operations and the common multiple over every pair of small
// fractions, against cross multiplication in 64 bits.
TEST(Rational, ArithmeticOnEverySmallFraction) {
    for (std::int64_t a = -6; a <= 6; ++a) {
        for (std::int64_t b = 1; b <= 6; ++b) {
            for (std::int64_t c = -6; c <= 6; ++c) {
                for (std::int64_t d = 1; d <= 6; ++d) {
                    const Rational x = Q(a, b);
                    const Rational y = Q(c, d);
                    const auto lowest = [](const Rational& r) {
                        return r.den > 0 && std::gcd(static_cast<std::int64_t>(r.num),
                                                     static_cast<std::int64_t>(r.den)) == 1;
                    };
                    const auto equals = [](const Rational& r, std::int64_t num, std::int64_t den) {
                        return r.num * den == num * r.den;
                    };
                    const Rational sum = *calc::Add(x, y);
                    const Rational difference = *calc::Subtract(x, y);
                    const Rational product = *calc::Multiply(x, y);
                    EXPECT_TRUE(lowest(sum) && equals(sum, a * d + c * b, b * d));
                    EXPECT_TRUE(lowest(difference) && equals(difference, a * d - c * b, b * d));
                    EXPECT_TRUE(lowest(product) && equals(product, a * c, b * d));
                    const std::optional<Rational> quotient = calc::Divide(x, y);
                    ASSERT_EQ(quotient.has_value(), c != 0);
                    if (quotient) {
                        EXPECT_TRUE(lowest(*quotient) && equals(*quotient, a * d, b * c));
                    }
                    EXPECT_EQ(calc::IsWhole(x), a % b == 0);

                    const std::optional<Rational> common = calc::LeastCommonMultiple(x, y);
                    ASSERT_EQ(common.has_value(), a > 0 && c > 0);
                    if (common) {
                        // A whole multiple of both, and the smallest: the two
                        // whole quotients have no common divisor.
                        const Rational p = *calc::Divide(*common, x);
                        const Rational q = *calc::Divide(*common, y);
                        EXPECT_TRUE(calc::IsWhole(p) && calc::IsWhole(q));
                        EXPECT_EQ(std::gcd(static_cast<std::int64_t>(p.num),
                                           static_cast<std::int64_t>(q.num)),
                                  1);
                    }
                }
            }
        }
    }
}

TEST(Rational, OverflowGivesNoFraction) {
    const Rational big{Rational::Limit - 1, 1};
    EXPECT_FALSE(calc::Multiply(big, Q(2, 1)));
    EXPECT_FALSE(calc::Add(big, Q(1, 1)));
    EXPECT_FALSE(calc::Divide(Q(1, 1), Rational{0, 1}));
    EXPECT_FALSE(calc::MakeRational(1, 0));
    EXPECT_FALSE(calc::MakeRational(Rational::Limit, 1));
    EXPECT_TRUE(calc::Multiply(big, Q(1, 2)));
    EXPECT_EQ(calc::Multiply(std::optional<Rational>{}, Q(1, 2)), std::nullopt);
}

} // namespace
