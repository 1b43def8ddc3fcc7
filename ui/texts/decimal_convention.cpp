#include "ui/texts/decimal_convention.h"

#include "ui/texts/number_text.h"

#include <QLocale>
#include <QRegularExpression>

namespace ui {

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

} // namespace ui
