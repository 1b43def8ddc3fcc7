// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on settings files that once lost a change or a message:
// a column that takes the rowid's name, a table that drops the write, a
// pitch stored under the other decimal convention, no home folder, and a
// failed save in each of the window's languages.
#include "long_wait.h"
#include "settings_fixture.h"
#include "window_fixture.h"

#include "ui/texts/settings_messages.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QWindow>

using settings::SettingsErrorKind;
using settings_test::fileBytes;
using settings_test::OtherConnection;
using ui::SettingsMoment;
using ui::SettingsProblemMessage;

class WindowRecordFaultsTest : public WindowTest {
protected:
    std::chrono::milliseconds settingsWait() const override { return settings_test::kShortWait; }

    QString stored(const char* field) { return OtherConnection(settingsPath()).field(field); }
    void editGear(int gear, const QString& text) {
        click(window().Mod_gear);
        type(window().Gear_set[gear], text);
        click(window().Mod_fin);
    }
    QString saveMessage(const char* code, SettingsErrorKind kind) const {
        return SettingsProblemMessage(ui::LanguageOfCode(QString::fromLatin1(code)),
                                      SettingsMoment::Save, kind, settingsPath())
            .text;
    }
};

TEST_F(WindowRecordFaultsTest, AColumnNamedRowidDoesNotLoseTheLanguageChosen) {
    {
        OtherConnection other(settingsPath());
        other.setField("Langue", "3");
        other.exec("ALTER TABLE Vortan ADD COLUMN rowid TEXT; UPDATE Vortan SET rowid = 'r1'");
    }
    reopenWindow();
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(window().Calcul->caption(), "Berechnen");
    choose(window().Option6);
    ASSERT_TRUE(requestClose());
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(stored("Langue"), "2");

    reopenWindow();
    EXPECT_EQ(window().Calcul->caption(), "Calculate");
    EXPECT_TRUE(window().Option6->value());
}

TEST_F(WindowRecordFaultsTest, AWriteTheTableDropsIsReportedAtClosingAndTheFileStaysAsItWas) {
    {
        OtherConnection other(settingsPath());
        other.setField("Langue", "2");
        other.exec("CREATE TRIGGER keep BEFORE UPDATE ON Vortan BEGIN SELECT RAISE(IGNORE); END");
    }
    const QByteArray before = fileBytes(settingsPath());
    reopenWindow();
    editGear(13, "24");
    EXPECT_FALSE(requestClose());
    EXPECT_EQ(takeMessage(), saveMessage("2", SettingsErrorKind::NotWritten));
    EXPECT_EQ(fileBytes(settingsPath()), before);
    // The second request ends the program, whatever the file does.
    EXPECT_TRUE(requestClose());
    EXPECT_EQ(openMessage(), nullptr);
    EXPECT_EQ(fileBytes(settingsPath()), before);
}

TEST_F(WindowRecordFaultsTest, AFailedSaveIsWordedInTheWindowsLanguage) {
    struct Case {
        toolkit::OptionButton* Vortan::*button;
        const char* code;
        const char* headline;
    };
    const Case cases[] = {
        {&Vortan::Option5, "1", "Les paramètres n'ont pas pu être enregistrés dans\u00A0:"},
        {&Vortan::Option6, "2", "The settings could not be saved in:"},
        {&Vortan::Option1, "3", "Die Einstellungen konnten nicht gespeichert werden in:"},
        {&Vortan::Option2, "4", "Nem sikerült menteni a beállításokat ide:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        reopenWindow();
        choose(window().*c.button);
        editGear(13, "24");
        {
            OtherConnection other(settingsPath());
            other.exec("BEGIN IMMEDIATE");
            EXPECT_FALSE(requestClose());
            other.exec("ROLLBACK");
        }
        const QString message = takeMessage();
        EXPECT_EQ(message, saveMessage(c.code, SettingsErrorKind::Locked));
        const QStringList lines = message.split(u'\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[0], QString::fromUtf8(c.headline));
        EXPECT_EQ(lines[1], QDir::toNativeSeparators(settingsPath()));

        EXPECT_TRUE(requestClose());
        EXPECT_EQ(stored("Langue"), c.code);
        EXPECT_EQ(stored("G13"), "24");
    }
}

// A first start stores the default pitch in its locale's form; a later start
// under the other convention shows it in its own and calculates as a first
// start there would.
TEST_F(WindowRecordFaultsTest, APitchStoredUnderTheOtherDecimalConventionIsShownInTheLocalesForm) {
    struct Case {
        QLocale first;
        QLocale later;
        const char* stored; // by the first start
        const char* shown;  // by the later one
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates),
         QLocale(QLocale::German, QLocale::Germany), "1.5", "1,5"},
        {QLocale(QLocale::German, QLocale::Germany),
         QLocale(QLocale::English, QLocale::UnitedStates), "1,5", "1.5"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom),
         QLocale(QLocale::Hungarian, QLocale::Hungary), "1.5", "1,5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first.name().toStdString() + " then " + c.later.name().toStdString());
        std::vector<QStringList> expected;
        {
            LocaleScope later(c.later);
            QFile::remove(settingsPath());
            reopenWindow();
            calculate("1");
            ASSERT_TRUE(showsGreen());
            for (int r = 0; r < 9; ++r) {
                expected.push_back(row(r));
            }
        }
        QFile::remove(settingsPath());
        {
            LocaleScope first(c.first);
            reopenWindow();
            ASSERT_TRUE(requestClose());
        }
        EXPECT_EQ(stored("dbmm"), c.stored);

        LocaleScope later(c.later);
        reopenWindow();
        EXPECT_EQ(openMessage(), nullptr);
        EXPECT_EQ(window().vmm->text(), c.shown);
        calculate("1");
        EXPECT_TRUE(showsGreen());
        EXPECT_EQ(openMessage(), nullptr);
        for (int r = 0; r < 9; ++r) {
            EXPECT_EQ(row(r), expected[r]) << "row " << r;
        }
        // Shown in another form but not edited: the stored text stays.
        ASSERT_TRUE(requestClose());
        EXPECT_EQ(stored("dbmm"), c.stored);
    }
}

TEST_F(WindowRecordFaultsTest, WithoutHomeTheWindowSaysThatNoSettingsAreKept) {
    const QByteArray home = qgetenv("HOME");
    qunsetenv("HOME");
    {
        Vortan w; // the user's own settings file, which has no folder now
        w.start();
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w, LongWaitMilliseconds));
        QApplication::processEvents();
        const QString message = takeMessage();
        EXPECT_EQ(message, SettingsProblemMessage(ui::LanguageOfCode("1"), SettingsMoment::Start,
                                                  SettingsErrorKind::NoFolder, {})
                               .text);
        EXPECT_TRUE(message.contains("HOME")) << message.toStdString();
        EXPECT_FALSE(message.contains(u'/')) << message.toStdString();
        EXPECT_EQ(w.Gear_set[0]->text(), "30");
        EXPECT_TRUE(w.Option5->value());

        choose(w.Option6);
        w.windowHandle()->close();
        QApplication::processEvents();
        EXPECT_FALSE(w.isVisible());
        EXPECT_EQ(openMessage(), nullptr);
    }
    qputenv("HOME", home);
}
