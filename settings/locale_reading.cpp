// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/locale_reading.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace settings {

std::optional<double> ReadStrict(const QString& text) {
    // A group separator would read a German "1.000" as a thousand.
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

QString InLocaleDecimalForm(const QString& text) {
    if (ReadStrict(text)) {
        return text;
    }
    static const QRegularExpression plainDecimal(QStringLiteral("^[0-9]*([.,])[0-9]+$"));
    const QRegularExpressionMatch match = plainDecimal.match(text);
    if (!match.hasMatch()) {
        return text;
    }
    QString written = text;
    written.replace(match.capturedStart(1), 1, QLocale().decimalPoint());
    return ReadStrict(written) ? written : text;
}

std::optional<double> ReadStoredMillimetres(const QString& text) {
    return ReadStrict(InLocaleDecimalForm(text));
}

} // namespace settings
