// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts follow the window's language: the buttons of its message
// boxes speak French, English, German or Hungarian with the window.

#include "window_fixture.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

struct LanguageCase {
    const char* language;
    toolkit::OptionButton* Vortan::*button;
    QString cancel; // Qt's word for the Cancel button in that language
};

QString qtButtonText(const char* source) {
    return QCoreApplication::translate("QPlatformTheme", source);
}

} // namespace

class QtTranslationTest : public WindowTest {};

TEST_F(QtTranslationTest, TheMessageBoxButtonsSpeakTheWindowsLanguageAndSwitchWithIt) {
    // Each language from French, and back to French by a click.
    const LanguageCase cases[] = {
        {"English", &Vortan::Option6, QStringLiteral("Cancel")},
        {"German", &Vortan::Option1, QStringLiteral("Abbrechen")},
        {"Hungarian", &Vortan::Option2, QStringLiteral("Mégse")},
        {"French", &Vortan::Option5, QStringLiteral("Annuler")},
    };
    EXPECT_EQ(qtButtonText("Cancel"), "Annuler") << "the window starts in French";
    for (const LanguageCase& c : cases) {
        SCOPED_TRACE(c.language);
        choose(window().*c.button);
        EXPECT_EQ(qtButtonText("Cancel"), c.cancel);

        // A stopped calculation shows a message box with Qt's own OK button.
        calculate(QStringLiteral("x"));
        QMessageBox* box = openMessage();
        ASSERT_NE(box, nullptr);
        ASSERT_NE(box->button(QMessageBox::Ok), nullptr);
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), qtButtonText("OK"));
        takeMessage();
    }
}
