#include "toolkit/fonts.h"

#include <QStringList>

namespace toolkit {

namespace {
const QString DesignFamily = QStringLiteral("MS Sans Serif");

int pixelSize(FontSize size) {
    return size == FontSize::Small ? 11 : 13;
}
} // namespace

void installFontSubstitutions() {
    QFont::insertSubstitutions(
        DesignFamily,
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial"), QStringLiteral("Helvetica")});
}

QFont designFont(FontSize size, bool bold) {
    QFont font(DesignFamily);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize(size));
    font.setBold(bold);
    return font;
}

} // namespace toolkit
