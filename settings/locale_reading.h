// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>

// The readings of numbers in the user's locale (QLocale(), the default
// locale) that the window and the command line share: the window reads its
// boxes and the stored codes so, and the command line reads the stored
// record the same way.
namespace settings {

// The whole text as a number of the user's locale, or nothing when the text is
// empty, refused by the locale, written with digit grouping (a German "1.000"),
// or not a finite number. The calculation takes nothing as a type mismatch.
std::optional<double> ReadStrict(const QString& text);

// A lead-screw pitch written under the other decimal convention, shown in the
// user's locale: a text that the strict reading refuses but that is a plain
// decimal number (digits, one point or comma, digits) comes back with the
// locale's decimal separator in its place ("1.5" -> "1,5" in German, "1,5" ->
// "1.5" in English). Every other text comes back unchanged.
QString InLocaleDecimalForm(const QString& text);

// The stored lead-screw millimetres as the window reads them: shown in the
// locale's decimal form, then read strictly.
std::optional<double> ReadStoredMillimetres(const QString& text);

} // namespace settings
