// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <string>

// Number readings and number texts of the main window, in the user's locale
// (QLocale(), the default locale). Digit grouping is never written.
namespace ui {

// Plain decimal notation with up to 15 significant digits: no exponent, no
// plus sign, no grouping, no trailing zeros and no separator for whole values
// (40 -> "40", 1.5 -> "1.5"), the locale's decimal separator and minus sign.
QString GeneralNumberText(double value);

// A decimal text of the C locale (an optional '-', digits, a '.' before the
// fraction: "-0.0000002") in the locale's digits, minus sign and decimal
// separator ("-0,0000002").
QString LocalisedDecimal(const std::string& plain);

// The value times 100 with exactly five decimals, followed by "%"
// (0.0012345 -> "0.12345%", -0.005 -> "-0.50000%"), in the locale's notation.
QString PercentText(double value);

} // namespace ui
