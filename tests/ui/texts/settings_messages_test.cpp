// SPDX-License-Identifier: GPL-3.0-or-later
// The messages about the settings file, in each of the window's languages.
#include "ui/texts/settings_messages.h"

#include <QDir>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

using settings::SettingsErrorKind;
using ui::SettingsMoment;
using ui::SettingsProblemMessage;

namespace {

const char* const kCodes[] = {"1", "2", "3", "4"};

// Every kind a load or a save can return.
const SettingsErrorKind kKinds[] = {
    SettingsErrorKind::NoFolder,       SettingsErrorKind::CannotCreate,
    SettingsErrorKind::NotADatabase,   SettingsErrorKind::Damaged,
    SettingsErrorKind::WrongSchema,    SettingsErrorKind::NewerVersion,
    SettingsErrorKind::NoPermission,   SettingsErrorKind::ReadOnly,
    SettingsErrorKind::FolderReadOnly, SettingsErrorKind::Locked,
    SettingsErrorKind::IoFailure,      SettingsErrorKind::DiskFull,
    SettingsErrorKind::NotWritten,
};

const QString kPath = QStringLiteral("/home/user/.local/share/Vortan/Agearset.db");

} // namespace

TEST(SettingsMessages, EnglishWordsWhatHappenedThePathWhyAndWhatFollows) {
    struct Case {
        SettingsMoment moment;
        SettingsErrorKind kind;
        const char* text; // PATH stands for the path
    };
    const Case cases[] = {
        {SettingsMoment::Start, SettingsErrorKind::Damaged,
         "The settings file could not be read:\nPATH\nThe file is damaged.\nThe program starts "
         "with the initial values and will not change the file."},
        {SettingsMoment::Start, SettingsErrorKind::CannotCreate,
         "The settings file could not be created:\nPATH\nThe program starts with the initial "
         "values; changes will not be saved."},
        {SettingsMoment::Start, SettingsErrorKind::ReadOnly,
         "The settings file cannot be written:\nPATH\nChanges will not be saved."},
        {SettingsMoment::Start, SettingsErrorKind::NoFolder,
         "The settings cannot be kept: the HOME variable is not set, so there is no folder for "
         "them.\nThe program starts with the initial values; changes will not be saved."},
        {SettingsMoment::Save, SettingsErrorKind::Locked,
         "The settings could not be saved in:\nPATH\nThe file is in use by another "
         "program.\nClose the program again to try once more; it then ends in any case."},
        {SettingsMoment::Start, SettingsErrorKind::DiskFull,
         "The settings file could not be created:\nPATH\nThe disk is full: there is no room "
         "left for the change.\nThe program starts with the initial values; changes will not "
         "be saved."},
        {SettingsMoment::Start, SettingsErrorKind::FolderReadOnly,
         "The settings file cannot be written:\nPATH\nThe program may not write in the file's "
         "folder, which it needs to save safely.\nChanges will not be saved."},
        {SettingsMoment::Save, SettingsErrorKind::FolderReadOnly,
         "The settings could not be saved in:\nPATH\nThe program may not write in the file's "
         "folder, which it needs to save safely.\nClose the program again to try once more; it "
         "then ends in any case."},
        {SettingsMoment::Save, SettingsErrorKind::ReadOnly,
         "The settings could not be saved in:\nPATH\nThe file cannot be written.\nClose the "
         "program again to try once more; it then ends in any case."},
        {SettingsMoment::Save, SettingsErrorKind::DiskFull,
         "The settings could not be saved in:\nPATH\nThe disk is full: there is no room left "
         "for the change.\nClose the program again to try once more; it then ends in any case."},
        {SettingsMoment::Save, SettingsErrorKind::NotWritten,
         "The settings could not be saved in:\nPATH\nThe file did not take the change.\nClose "
         "the program again to try once more; it then ends in any case."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const ui::SettingsMessage message =
            SettingsProblemMessage(ui::LanguageOfCode("2"), c.moment, c.kind, kPath);
        EXPECT_EQ(message.title.toStdString(), "Settings");
        EXPECT_EQ(message.text.toStdString(),
                  QString::fromUtf8(c.text).replace(QStringLiteral("PATH"), kPath).toStdString());
    }
}

TEST(SettingsMessages, EveryLanguageWordsEveryKindWithThePathOnALineOfItsOwn) {
    for (const SettingsMoment moment : {SettingsMoment::Start, SettingsMoment::Save}) {
        for (const SettingsErrorKind kind : kKinds) {
            QSet<QString> texts;
            QSet<QString> titles;
            for (const char* code : kCodes) {
                SCOPED_TRACE(std::string("language ") + code + ", kind " +
                             std::to_string(static_cast<int>(kind)) +
                             (moment == SettingsMoment::Start ? ", start" : ", save"));
                const ui::SettingsMessage message =
                    SettingsProblemMessage(ui::LanguageOfCode(code), moment, kind, kPath);
                const QStringList lines = message.text.split(u'\n');
                if (kind == SettingsErrorKind::NoFolder) {
                    // No path to show, and none made up from an unset HOME.
                    EXPECT_FALSE(message.text.contains(u'/')) << message.text.toStdString();
                    EXPECT_EQ(lines.size(), 2);
                } else {
                    EXPECT_EQ(lines.count(kPath), 1) << message.text.toStdString();
                    EXPECT_EQ(message.text.count(kPath), 1);
                    EXPECT_GE(lines.size(), 3);
                }
                for (const QString& line : lines) {
                    EXPECT_FALSE(line.trimmed().isEmpty()) << message.text.toStdString();
                }
                EXPECT_FALSE(message.text.contains(u'%'));
                EXPECT_FALSE(message.title.isEmpty());
                texts.insert(message.text);
                titles.insert(message.title);
            }
            // Translated, not copied.
            EXPECT_EQ(texts.size(), 4);
            EXPECT_EQ(titles.size(), 4);
        }
    }
}

TEST(SettingsMessages, EachKindHasItsOwnReasonAndUnknownCodesAreFrench) {
    for (const char* code : kCodes) {
        SCOPED_TRACE(code);
        QSet<QString> texts;
        for (const SettingsErrorKind kind : kKinds) {
            texts.insert(
                SettingsProblemMessage(ui::LanguageOfCode(code), SettingsMoment::Save, kind, kPath)
                    .text);
        }
        EXPECT_EQ(texts.size(), static_cast<qsizetype>(std::size(kKinds)));
    }
    for (const char* unknown : {"", "7", "abc"}) {
        EXPECT_EQ(SettingsProblemMessage(ui::LanguageOfCode(unknown), SettingsMoment::Start,
                                         SettingsErrorKind::Locked, kPath)
                      .text,
                  SettingsProblemMessage(ui::LanguageOfCode("1"), SettingsMoment::Start,
                                         SettingsErrorKind::Locked, kPath)
                      .text);
    }
    const ui::SettingsMessage french = SettingsProblemMessage(
        ui::LanguageOfCode("1"), SettingsMoment::Save, SettingsErrorKind::Locked, kPath);
    EXPECT_EQ(french.title, QStringLiteral("Paramètres"));
    EXPECT_EQ(french.text,
              QStringLiteral("Les paramètres n'ont pas pu être enregistrés dans\u00A0:\n") + kPath +
                  QStringLiteral("\nLe fichier est utilisé par un autre programme.\nFermez à "
                                 "nouveau le programme pour réessayer\u00A0; il se terminera dans "
                                 "tous les cas."));
}

TEST(SettingsMessages, ThePathIsShownWithTheSystemsSeparators) {
    const QString text = SettingsProblemMessage(ui::LanguageOfCode("2"), SettingsMoment::Save,
                                                SettingsErrorKind::Locked, "C:/Vortan/Agearset.db")
                             .text;
    EXPECT_TRUE(text.split(u'\n').contains(QDir::toNativeSeparators("C:/Vortan/Agearset.db")));
}
