// SPDX-License-Identifier: GPL-3.0-or-later
// Every button of the chart window has a mnemonic, none two alike in one
// language, and Alt with its letter presses it.

#include "chart_fixture.h"
#include "long_wait.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QTest>

#include <map>

namespace {

struct LanguageCase {
    const char* name;
    toolkit::OptionButton* Vortan::*button;
};

} // namespace

TEST_F(ChartTest, EveryButtonHasAMnemonicOfItsOwnInEveryLanguage) {
    ui::ChartWindow& c = openChart();
    const LanguageCase languages[] = {{"English", &Vortan::Option6},
                                      {"German", &Vortan::Option1},
                                      {"Hungarian", &Vortan::Option2},
                                      {"French", &Vortan::Option5}};
    for (const LanguageCase& language : languages) {
        SCOPED_TRACE(language.name);
        choose(window().*language.button);
        // The hidden ones too: the chart's cancel button shows during a long chart.
        const QList<QAbstractButton*> buttons = c.findChildren<QAbstractButton*>();
        ASSERT_GE(buttons.size(), 8);
        int captions = 0;
        std::map<int, QString> taken;
        for (QAbstractButton* button : buttons) {
            if (button->text().isEmpty()) {
                continue; // the table's corner button
            }
            ++captions;
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            ASSERT_FALSE(mnemonic.isEmpty()) << button->objectName().toStdString();
            const int key = mnemonic[0].toCombined();
            const auto [place, added] = taken.emplace(key, button->text());
            EXPECT_TRUE(added) << button->text().toStdString() << " and "
                               << place->second.toStdString();
        }
        EXPECT_GE(captions, 8);
    }
}

TEST_F(ChartTest, AltWithTheButtonsLetterPressesIt) {
    choose(window().Option6); // English: "&Close"
    ui::ChartWindow& c = openChart();
    c.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&c, LongWaitMilliseconds));
    // Through the window, as the system delivers keys, so that shortcuts see them.
    QTest::keyClick(c.windowHandle(), Qt::Key_C, Qt::AltModifier);
    // The button shows itself pressed for a moment, then clicks.
    EXPECT_TRUE(QTest::qWaitFor([&c] { return !c.isVisible(); }, LongWaitMilliseconds));
}
