// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/rational.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

namespace calc {

namespace {

__extension__ typedef unsigned __int128 UInt128;

bool inRange(Int128 x) {
    return x < Rational::Limit && x > -Rational::Limit;
}

Int128 magnitude(Int128 x) {
    return x < 0 ? -x : x;
}

Int128 gcd(Int128 a, Int128 b) {
    a = magnitude(a);
    b = magnitude(b);
    while (b != 0) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

std::optional<Int128> product(Int128 a, Int128 b) {
    Int128 p = 0;
    if (__builtin_mul_overflow(a, b, &p) || !inRange(p)) {
        return std::nullopt;
    }
    return p;
}

int bitLength(UInt128 x) {
    int n = 0;
    while (x != 0) {
        x >>= 1;
        ++n;
    }
    return n;
}

} // namespace

std::optional<Rational> MakeRational(Int128 num, Int128 den) {
    if (den == 0 || !inRange(num) || !inRange(den)) {
        return std::nullopt;
    }
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int128 g = gcd(num, den);
    return Rational{num / g, den / g};
}

Rational WholeNumber(std::int64_t n) {
    return Rational{n, 1};
}

std::optional<Rational> Add(const Rational& x, const Rational& y) {
    // x.num / x.den + y.num / y.den over the least common denominator.
    const Int128 g = gcd(x.den, y.den);
    const auto left = product(x.num, y.den / g);
    const auto right = product(y.num, x.den / g);
    const auto den = product(x.den, y.den / g);
    if (!left || !right || !den) {
        return std::nullopt;
    }
    return MakeRational(*left + *right, *den);
}

std::optional<Rational> Subtract(const Rational& x, const Rational& y) {
    return Add(x, Rational{-y.num, y.den});
}

std::optional<Rational> Multiply(const Rational& x, const Rational& y) {
    // Cross-cancelled first, so that the product is in lowest terms already.
    const Int128 g1 = gcd(x.num, y.den);
    const Int128 g2 = gcd(y.num, x.den);
    const Int128 a = g1 == 0 ? x.num : x.num / g1;
    const Int128 d = g1 == 0 ? y.den : y.den / g1;
    const Int128 c = g2 == 0 ? y.num : y.num / g2;
    const Int128 b = g2 == 0 ? x.den : x.den / g2;
    const auto num = product(a, c);
    const auto den = product(b, d);
    if (!num || !den) {
        return std::nullopt;
    }
    return MakeRational(*num, *den);
}

std::optional<Rational> Divide(const Rational& x, const Rational& y) {
    if (y.num == 0) {
        return std::nullopt;
    }
    return Multiply(x, *MakeRational(y.den, y.num));
}

std::optional<Rational> Multiply(const std::optional<Rational>& x,
                                 const std::optional<Rational>& y) {
    if (!x || !y) {
        return std::nullopt;
    }
    return Multiply(*x, *y);
}

std::optional<Rational> Divide(const std::optional<Rational>& x, const std::optional<Rational>& y) {
    if (!x || !y) {
        return std::nullopt;
    }
    return Divide(*x, *y);
}

std::optional<Rational> LeastCommonMultiple(const Rational& x, const Rational& y) {
    if (x.num <= 0 || y.num <= 0) {
        return std::nullopt;
    }
    const auto num = product(x.num / gcd(x.num, y.num), y.num);
    if (!num) {
        return std::nullopt;
    }
    return MakeRational(*num, gcd(x.den, y.den));
}

bool IsWhole(const Rational& x) {
    return x.den == 1;
}

std::optional<Rational> RationalOfShortestDecimal(double value) {
    if (!std::isfinite(value)) {
        return std::nullopt;
    }
    std::array<char, 32> buffer{};
    const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    const std::string_view text(buffer.data(),
                                static_cast<std::size_t>(written.ptr - buffer.data()));

    // [-]digits[.digits][e(+|-)digits]
    std::size_t at = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) {
        ++at;
    }
    Int128 digits = 0;
    int exponent = 0;
    bool fraction = false;
    for (; at < text.size() && text[at] != 'e'; ++at) {
        if (text[at] == '.') {
            fraction = true;
            continue;
        }
        digits = digits * 10 + (text[at] - '0'); // at most 17 digits: no overflow
        if (fraction) {
            --exponent;
        }
    }
    if (at < text.size()) {
        int writtenExponent = 0;
        const char* first = text.data() + at + 1;
        if (*first == '+') {
            ++first;
        }
        std::from_chars(first, text.data() + text.size(), writtenExponent);
        exponent += writtenExponent;
    }
    if (negative) {
        digits = -digits;
    }
    Int128 power = 1;
    for (int k = exponent < 0 ? -exponent : exponent; k > 0; --k) {
        const auto next = product(power, 10);
        if (!next) {
            return std::nullopt;
        }
        power = *next;
    }
    if (exponent >= 0) {
        const auto whole = product(digits, power);
        if (!whole) {
            return std::nullopt;
        }
        return Rational{*whole, 1};
    }
    return MakeRational(digits, power);
}

double NearestDouble(const Rational& x) {
    if (x.num == 0) {
        return 0;
    }
    const bool negative = x.num < 0;
    const UInt128 n = static_cast<UInt128>(magnitude(x.num));
    const UInt128 d = static_cast<UInt128>(x.den);
    // n / d lies in [2^(e - 1), 2^(e + 1)); q = floor(n * 2^s / d) with s = 54 - e
    // then has 54 or 55 bits: 53 for the result, a rounding bit, maybe one more.
    const int e = bitLength(n) - bitLength(d);
    const int s = 54 - e;
    UInt128 q = 0;
    bool sticky = false;
    if (s >= 0) {
        q = n / d;
        UInt128 r = n % d;
        for (int k = 0; k < s; ++k) {
            r <<= 1; // r < d < 2^126: no overflow
            q <<= 1;
            if (r >= d) {
                r -= d;
                q |= 1;
            }
        }
        sticky = r != 0;
    } else {
        const UInt128 whole = n / d;
        sticky = n % d != 0 || (whole & ((UInt128(1) << -s) - 1)) != 0;
        q = whole >> -s;
    }
    const int drop = q >> 54 != 0 ? 2 : 1;
    std::uint64_t kept = static_cast<std::uint64_t>(q >> drop);
    const std::uint64_t rest = static_cast<std::uint64_t>(q) & ((1u << drop) - 1);
    const std::uint64_t half = 1u << (drop - 1);
    if (rest > half || (rest == half && (sticky || (kept & 1) != 0))) {
        ++kept; // at most 2^53: still exact as a double
    }
    const double result = std::ldexp(static_cast<double>(kept), drop - s);
    return negative ? -result : result;
}

} // namespace calc
