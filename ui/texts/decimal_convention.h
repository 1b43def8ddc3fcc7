#pragma once

#include <QString>

namespace ui {

// A lead-screw pitch written under the other decimal convention, shown in the
// user's locale: a text that the strict reading refuses but that is a plain
// decimal number (digits, one point or comma, digits) comes back with the
// locale's decimal separator in its place ("1.5" -> "1,5" in German, "1,5" ->
// "1.5" in English). Every other text comes back unchanged.
QString InLocaleDecimalForm(const QString& text);

} // namespace ui
