// SPDX-License-Identifier: GPL-3.0-or-later
// A preferences file that cannot be read: every choice takes its default, and
// the file is never written, whatever the program chooses meanwhile.
#include "settings/preferences.h"

#include "skip_or_fail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace preference = settings::preference;

// What is at the path, as bytes, or the names in it when it is a folder.
QByteArray stateOf(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return "folder: " + QDir(path)
                                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries)
                                .join(QLatin1Char(' '))
                                .toUtf8();
    }
    QFile file(path);
    if (!file.setPermissions(file.permissions() | QFile::ReadOwner) ||
        !file.open(QIODevice::ReadOnly)) {
        return "<unreadable>";
    }
    return file.readAll();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(Preferences, AFileThatCannotBeReadGivesTheDefaultsAndIsNeverWritten) {
    const QByteArray stored = "[window]\nclosestTrainsFirst=true\n[chart]\nstarts=3\n";
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        bool needsOrdinaryUser;
    };
    const Case cases[] = {
        {"a folder at its name",
         [](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + QStringLiteral("/kept"))); }, false},
        {"not an INI file",
         [&](const QString& p) { writeFile(p, "[window\n" + stored + QByteArray("\0\xff", 2)); },
         false},
        // Last: where permission bits do not stop the user, the skip ends the test.
        {"a file that may not be read",
         [&](const QString& p) {
             writeFile(p, stored);
             ASSERT_TRUE(QFile::setPermissions(p, QFile::WriteOwner));
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needsOrdinaryUser && ::geteuid() == 0) {
            SKIP_OR_FAIL("permission bits do not stop root");
        }
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("Vortan.conf"));
        c.make(path);
        const QByteArray before = stateOf(path);
        if (c.needsOrdinaryUser) {
            ASSERT_TRUE(QFile::setPermissions(path, QFile::WriteOwner)); // stateOf let it be read
        }

        settings::Preferences preferences(path);
        EXPECT_FALSE(preferences.readable());
        EXPECT_FALSE(preferences.flag(preference::ClosestTrainsFirst, false));
        EXPECT_EQ(preferences.value(preference::ChartStarts, 1).toInt(), 1);
        preferences.setValue(preference::ClosestTrainsFirst, false);
        preferences.setValue(preference::ChartLathe, QStringLiteral("Mini"));
        EXPECT_EQ(preferences.value(preference::ChartLathe, QString()).toString(), QString());
        EXPECT_EQ(stateOf(path), before);
    }
}

TEST(Preferences, AReadableFileKeepsEveryChoiceAtOnce) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Vortan.conf"));
    writeFile(path, "[window]\nclosestTrainsFirst=true\n");
    settings::Preferences preferences(path);
    EXPECT_TRUE(preferences.readable());
    EXPECT_TRUE(preferences.flag(preference::ClosestTrainsFirst, false));
    preferences.setValue(preference::ChartStarts, 3);
    EXPECT_EQ(settings::Preferences(path).value(preference::ChartStarts, 1).toInt(), 3)
        << "written before the program ends";
}

} // namespace
