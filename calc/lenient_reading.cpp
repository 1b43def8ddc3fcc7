// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/lenient_reading.h"

#include <charconv>
#include <cstdint>

namespace calc {
namespace {

bool isIgnored(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Significant digits kept before the rest is folded into one sticky digit.
// Every midpoint between two adjacent doubles has at most 767 significant
// digits, so a value cut after this many digits, with a final 1 standing for
// any non-zero digits cut off, rounds exactly like the full value.
constexpr int KeptDigits = 780;

// Reads the text's characters one by one, skipping the ignored ones.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}
    // The next character that is not ignored, or '\0' at the end.
    char peek() {
        while (pos_ < text_.size() && isIgnored(text_[pos_])) {
            ++pos_;
        }
        return pos_ < text_.size() ? text_[pos_] : '\0';
    }
    void advance() { ++pos_; }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

} // namespace

Outcome<double> ReadLenient(std::string_view text) {
    Scanner scan(text);
    bool negative = false;
    if (scan.peek() == '+' || scan.peek() == '-') {
        negative = scan.peek() == '-';
        scan.advance();
    }

    // The number is digits[0..kept) (plus the sticky digit) times 10^exponent.
    char buffer[KeptDigits + 32];
    int kept = 0;
    bool sticky = false;
    bool anyDigit = false;
    bool afterPoint = false;
    std::int64_t exponent = 0;
    for (char c = scan.peek();; c = scan.peek()) {
        if (c == '.' && !afterPoint) {
            afterPoint = true;
        } else if (isDigit(c)) {
            anyDigit = true;
            if (kept == 0 && c == '0') {
                // A leading zero: only its place counts, after the point.
                if (afterPoint) {
                    --exponent;
                }
            } else if (kept < KeptDigits) {
                buffer[kept++] = c;
                if (afterPoint) {
                    --exponent;
                }
            } else {
                sticky = sticky || c != '0';
                if (!afterPoint) {
                    ++exponent;
                }
            }
        } else {
            break;
        }
        scan.advance();
    }

    const double zero = negative ? -0.0 : 0.0;
    if (!anyDigit || kept == 0) {
        return anyDigit ? zero : 0.0;
    }
    if (sticky) {
        buffer[kept++] = '1';
        --exponent;
    }
    // The value lies in [10^(magnitude-1), 10^magnitude).
    const std::int64_t magnitude = exponent + kept;
    if (magnitude > 309) {
        return ErrorKind::Overflow; // at least 10^309
    }
    if (magnitude < -340) {
        return zero; // below half the smallest subnormal
    }

    char* end = buffer + kept;
    *end++ = 'e';
    end = std::to_chars(end, buffer + sizeof buffer, exponent).ptr;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(buffer, end, value, std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (magnitude > 0) {
            return ErrorKind::Overflow;
        }
        return zero;
    }
    return negative ? -value : value;
}

} // namespace calc
