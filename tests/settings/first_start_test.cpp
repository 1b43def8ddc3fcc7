// SPDX-License-Identifier: GPL-3.0-or-later
// First start: no settings file yet.
#include "settings_fixture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

using namespace settings;
using namespace settings_test;

TEST_F(SettingsTest, FirstStartCreatesTheFileSilentlyAndTheNextStartGetsTheClosingValues) {
    {
        BoundControls controls;
        auto source = this->source(controls);
        const SettingsError error = source->load();
        EXPECT_EQ(error.kind, SettingsErrorKind::None);
        EXPECT_EQ(source->outcome(), LoadOutcome::Created);
        EXPECT_TRUE(controls.showInitialTexts());
        ASSERT_TRUE(QFileInfo::exists(path()));
        {
            OtherConnection other(path());
            EXPECT_EQ(other.recordCount(), 1);
            EXPECT_EQ(other.field("G12"), "127");
            EXPECT_EQ(other.field("dbmm"), "1.5");
        }

        controls.type("G13", "20");
        controls.type("dbmm", "2.5");
        controls.setCaption("Langue", "2");
        EXPECT_FALSE(source->writeBack().failed());
    }
    {
        OtherConnection other(path());
        EXPECT_EQ(other.field("G13"), "20");
        EXPECT_EQ(other.field("dbmm"), "2.5");
        EXPECT_EQ(other.field("Langue"), "2");
    }
    BoundControls next;
    auto source = this->source(next);
    EXPECT_FALSE(source->load().failed());
    EXPECT_EQ(source->outcome(), LoadOutcome::Loaded);
    EXPECT_EQ(next.text("G13"), "20");
    EXPECT_EQ(next.text("dbmm"), "2.5");
    EXPECT_EQ(next.text("Langue"), "2");
    EXPECT_EQ(next.text("G0"), "30");
    EXPECT_EQ(next.text("tpi"), "10");
}

// The first record holds what the window starts with, such as a lead-screw
// pitch written with the locale's decimal comma.
TEST_F(SettingsTest, TheFirstRecordHoldsTheTextsTheControlsStartWith) {
    BoundControls controls;
    controls.type("dbmm", "1,5");
    auto source = this->source(controls);
    ASSERT_FALSE(source->load().failed());
    EXPECT_EQ(controls.text("dbmm"), "1,5");
    OtherConnection other(path());
    EXPECT_EQ(other.field("dbmm"), "1,5");
    EXPECT_EQ(other.field("G0"), "30");
}

TEST(SettingsDefaultPath, TheFileLivesInTheApplicationDataFolderWhichIsCreatedIfMissing) {
    QStandardPaths::setTestModeEnabled(true);
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    ASSERT_FALSE(folder.isEmpty());
    QDir(folder).removeRecursively();

    EXPECT_EQ(SettingsStore::defaultFilePath(), folder + "/Agearset.db");
    EXPECT_EQ(SettingsStore().filePath(), folder + "/Agearset.db");
    {
        BoundControls controls;
        RecordSource source(controls.bindings());
        const SettingsError error = source.load();
        EXPECT_EQ(error.kind, SettingsErrorKind::None);
        EXPECT_EQ(source.outcome(), LoadOutcome::Created);
        EXPECT_TRUE(QFileInfo::exists(folder + "/Agearset.db"));
    }
    QDir(folder).removeRecursively();
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(SettingsTest, AFolderThatCannotBeMadeIsReportedAndNothingIsWrittenAtClose) {
    QFile blocker(dir_.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString unreachable = dir_.filePath("not-a-folder/Agearset.db");

    BoundControls controls;
    RecordSource source(controls.bindings(), SettingsStore(unreachable));
    const SettingsError error = source.load();
    EXPECT_EQ(error.kind, SettingsErrorKind::CannotCreate);
    EXPECT_EQ(source.outcome(), LoadOutcome::Unavailable);
    EXPECT_TRUE(controls.showInitialTexts());

    controls.type("G3", "44");
    EXPECT_FALSE(source.writeBack().failed());
    EXPECT_FALSE(QFileInfo::exists(unreachable));
    EXPECT_EQ(fileBytes(blocker.fileName()), QByteArray());
}

// Qt would put the folder under the root folder ("//.local/share/...")
// without HOME: no settings are kept at all then, and nothing is made there.
TEST(SettingsDefaultPath, WithoutHomeThereIsNoFolderAndNothingIsReadOrWritten) {
    const QByteArray home = qgetenv("HOME");
    const QString underRoot =
        QDir::rootPath() + QStringLiteral(".local/share/") + QCoreApplication::applicationName();
    const bool existedBefore = QFileInfo::exists(underRoot);
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "HOME empty" : "HOME unset");
        if (empty) {
            qputenv("HOME", "");
        } else {
            qunsetenv("HOME");
        }
        EXPECT_EQ(SettingsStore::defaultFilePath(), QString());
        BoundControls controls;
        RecordSource source(controls.bindings());
        EXPECT_EQ(source.load().kind, SettingsErrorKind::NoFolder);
        EXPECT_EQ(source.outcome(), LoadOutcome::Unavailable);
        EXPECT_TRUE(controls.showInitialTexts());
        controls.type("G3", "44");
        EXPECT_EQ(source.writeBack().kind, SettingsErrorKind::None);
        EXPECT_EQ(source.store().save(initialRecord(), ChangedFields().set()).kind,
                  SettingsErrorKind::NoFolder);
    }
    qputenv("HOME", home);
    if (!existedBefore) {
        EXPECT_FALSE(QFileInfo::exists(underRoot));
    }
}
