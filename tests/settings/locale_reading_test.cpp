// SPDX-License-Identifier: GPL-3.0-or-later
// A lead-screw pitch written under the other decimal convention is shown in
// the user's locale; every other text stays as it is.
#include "settings/locale_reading.h"

#include <QLocale>
#include <gtest/gtest.h>

TEST(DecimalConvention, APlainDecimalOfTheOtherConventionTakesTheLocalesSeparator) {
    struct Case {
        QLocale::Language language;
        QLocale::Territory territory;
        const char* text;
        const char* shown;
    };
    const Case cases[] = {
        {QLocale::German, QLocale::Germany, "1.5", "1,5"},
        {QLocale::French, QLocale::France, "1.5", "1,5"},
        {QLocale::Hungarian, QLocale::Hungary, "0.75", "0,75"},
        {QLocale::English, QLocale::UnitedStates, "1,5", "1.5"},
        // Grouping is refused by the strict reading, so a comma decimal is read.
        {QLocale::English, QLocale::UnitedStates, "2,500", "2.500"},
        {QLocale::German, QLocale::Germany, ".5", ",5"},
        // Already in the locale's form.
        {QLocale::German, QLocale::Germany, "1,5", "1,5"},
        {QLocale::English, QLocale::UnitedStates, "1.5", "1.5"},
        {QLocale::German, QLocale::Germany, "2", "2"},
        // No plain decimal: the strict reading decides, as before.
        {QLocale::German, QLocale::Germany, "1.5.5", "1.5.5"},
        {QLocale::German, QLocale::Germany, "-1.5", "-1.5"},
        {QLocale::German, QLocale::Germany, "1.5 ", "1.5 "},
        {QLocale::German, QLocale::Germany, "1.", "1."},
        {QLocale::German, QLocale::Germany, "1.5e3", "1.5e3"},
        {QLocale::German, QLocale::Germany, "abc", "abc"},
        {QLocale::German, QLocale::Germany, "", ""},
        {QLocale::English, QLocale::UnitedStates, "1,5,0", "1,5,0"},
    };
    const QLocale saved;
    for (const Case& c : cases) {
        const QLocale locale(c.language, c.territory);
        SCOPED_TRACE(locale.name().toStdString() + " [" + c.text + "]");
        QLocale::setDefault(locale);
        EXPECT_EQ(settings::InLocaleDecimalForm(QString::fromLatin1(c.text)).toStdString(),
                  c.shown);
    }
    QLocale::setDefault(saved);
}
