// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/texts/number_text.h"

#include <QLocale>

#include <charconv>
#include <cmath>
#include <string>

namespace ui {

namespace {

// Significant digits of the general number text.
constexpr int SignificantDigits = 15;

QLocale userLocale() {
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// The value's decimal digits in the plain notation of the C locale: an
// optional '-', digits, and '.' before the fraction when there is one.
std::string plainDecimal(double value) {
    // d.dddddddddddddde±x: the value correctly rounded to 15 significant digits.
    char scientific[40];
    const auto written = std::to_chars(scientific, scientific + sizeof scientific, value,
                                       std::chars_format::scientific, SignificantDigits - 1);
    const std::string text(scientific, written.ptr);

    const bool negative = text.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = text.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < exponentMark; ++i) {
        if (text[i] != '.') {
            digits += text[i];
        }
    }
    const int exponent = std::stoi(text.substr(exponentMark + 1));
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }

    std::string plain = negative ? "-" : "";
    if (exponent < 0) {
        plain += "0.";
        plain.append(static_cast<std::size_t>(-exponent - 1), '0');
        plain += digits;
        return plain;
    }
    const std::size_t wholeDigits = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= wholeDigits) {
        plain += digits;
        plain.append(wholeDigits - digits.size(), '0');
        return plain;
    }
    plain += digits.substr(0, wholeDigits);
    plain += '.';
    plain += digits.substr(wholeDigits);
    return plain;
}

// Rewrites a plain decimal of the C locale with the locale's digits, minus
// sign and decimal separator.
QString localised(const std::string& plain, const QLocale& locale) {
    const char32_t zero = locale.zeroDigit().toUcs4().value(0, U'0');
    QString text;
    for (const char c : plain) {
        if (c == '-') {
            text += locale.negativeSign();
        } else if (c == '.') {
            text += locale.decimalPoint();
        } else {
            const char32_t digit = zero + static_cast<char32_t>(c - '0');
            text += QString::fromUcs4(&digit, 1);
        }
    }
    return text;
}

} // namespace

QString LocalisedDecimal(const std::string& plain) {
    return localised(plain, userLocale());
}

QString GeneralNumberText(double value) {
    const QLocale locale = userLocale();
    if (!std::isfinite(value)) {
        return locale.toString(value);
    }
    if (value == 0) {
        value = 0; // a negative zero shows as 0
    }
    return localised(plainDecimal(value), locale);
}

QString PercentText(double value) {
    const double percent = value * 100;
    return userLocale().toString(percent, 'f', 5) + QLatin1Char('%');
}

} // namespace ui
