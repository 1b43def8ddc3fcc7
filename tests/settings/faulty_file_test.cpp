// SPDX-License-Identifier: GPL-3.0-or-later
// Settings files that exist but cannot be used: the problem is reported, the
// window keeps its initial texts, and the file is never written to.
#include "settings_file_states.h"
#include "settings_fixture.h"
#include "skip_or_fail.h"

#include <QDir>
#include <functional>
#include <unistd.h>

using namespace settings;
using namespace settings_test;

namespace {

void makeValid(const QString& path) {
    ASSERT_EQ(SettingsStore(path).load(initialRecord()).outcome, LoadOutcome::Created);
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void makeTruncated(const QString& path, qsizetype size) {
    makeValid(path);
    const QByteArray bytes = fileBytes(path);
    ASSERT_GT(bytes.size(), size);
    writeBytes(path, bytes.left(size));
}

void makeWithOther(const QString& path, const char* sql) {
    OtherConnection(path).exec(sql);
}

struct FaultyFile {
    const char* name;
    std::function<void(const QString&)> make;
    SettingsErrorKind kind;
};

} // namespace

TEST_F(SettingsTest, FaultyFilesAreReportedByKindAndLeftByteForByteUnchanged) {
    const FaultyFile cases[] = {
        {"a text file", [](const QString& p) { writeBytes(p, "G0=30\nG1=35\nLangue=2\n"); },
         SettingsErrorKind::NotADatabase},
        {"a valid header followed by garbage",
         [](const QString& p) {
             makeValid(p);
             writeBytes(p, fileBytes(p).left(100) + QByteArray(8092, '\xA5'));
         },
         SettingsErrorKind::Damaged},
        {"truncated inside its second page", [](const QString& p) { makeTruncated(p, 5000); },
         SettingsErrorKind::Damaged},
        {"truncated to its first page", [](const QString& p) { makeTruncated(p, 4096); },
         SettingsErrorKind::Damaged},
        {"an empty file", [](const QString& p) { writeBytes(p, ""); },
         SettingsErrorKind::WrongSchema},
        {"no table Vortan",
         [](const QString& p) { makeWithOther(p, "CREATE TABLE Gears (G0 TEXT, G1 TEXT)"); },
         SettingsErrorKind::WrongSchema},
        {"Vortan as a view",
         [](const QString& p) {
             makeWithOther(
                 p, "CREATE TABLE Gears (G0 TEXT); CREATE VIEW Vortan AS SELECT * FROM Gears");
         },
         SettingsErrorKind::WrongSchema},
        {"table Vortan without the field Langue",
         [](const QString& p) {
             makeValid(p);
             makeWithOther(p, "ALTER TABLE Vortan DROP COLUMN Langue");
         },
         SettingsErrorKind::WrongSchema},
        {"a newer schema version",
         [](const QString& p) {
             makeValid(p);
             makeWithOther(p, "PRAGMA user_version = 2");
         },
         SettingsErrorKind::NewerVersion},
    };
    int number = 0;
    for (const FaultyFile& faulty : cases) {
        SCOPED_TRACE(faulty.name);
        const QString folder = dir_.filePath(QString::number(++number));
        ASSERT_TRUE(QDir().mkpath(folder));
        const QString file = folder + "/Agearset.db";
        faulty.make(file);
        const QByteArray before = fileBytes(file);
        const QStringList entries = QDir(folder).entryList(QDir::Files | QDir::Hidden);

        BoundControls controls;
        RecordSource source(controls.bindings(),
                            SettingsStore(file, std::chrono::milliseconds(200)));
        const SettingsError error = source.load();
        EXPECT_EQ(error.kind, faulty.kind);
        EXPECT_EQ(source.outcome(), LoadOutcome::Unavailable);
        EXPECT_TRUE(controls.showInitialTexts());

        controls.type("G3", "44");
        controls.setCaption("Langue", "2");
        const SettingsError closing = source.writeBack();
        EXPECT_EQ(closing.kind, SettingsErrorKind::None);
        EXPECT_EQ(fileBytes(file), before);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), entries);
    }
}

TEST_F(SettingsTest, AFileSpoiledWhileTheWindowIsOpenIsNotWrittenAtClose) {
    const FaultyFile spoilers[] = {
        {"replaced by a text file", [](const QString& p) { writeBytes(p, "not settings\n"); },
         SettingsErrorKind::NotADatabase},
        {"raised to a newer schema version",
         [](const QString& p) { makeWithOther(p, "PRAGMA user_version = 2"); },
         SettingsErrorKind::NewerVersion},
    };
    for (const FaultyFile& spoiler : spoilers) {
        SCOPED_TRACE(spoiler.name);
        QFile::remove(path());
        makeSettingsFile();
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_FALSE(source->load().failed());
        controls.type("G3", "44");
        spoiler.make(path());
        const QByteArray spoiled = fileBytes(path());

        const SettingsError error = source->writeBack();
        EXPECT_EQ(error.kind, spoiler.kind);
        EXPECT_EQ(fileBytes(path()), spoiled);
    }
}

TEST_F(SettingsTest, AFileLockedByAnotherProgramAtStartUpIsReportedAndNotWritten) {
    makeSettingsFile();
    OtherConnection(path()).setField("G7", "66");
    const QByteArray before = fileBytes(path());
    BoundControls controls;
    auto source = this->source(controls, 100);
    {
        OtherConnection other(path());
        other.exec("BEGIN EXCLUSIVE");
        const SettingsError error = source->load();
        EXPECT_EQ(error.kind, SettingsErrorKind::Locked);
        EXPECT_EQ(source->outcome(), LoadOutcome::Unavailable);
        EXPECT_TRUE(controls.showInitialTexts());
        other.exec("ROLLBACK");
    }
    controls.type("G3", "44");
    EXPECT_FALSE(source->writeBack().failed());
    EXPECT_EQ(fileBytes(path()), before);
}

// Permission bits do not stop root, so these run only for an ordinary user.
TEST_F(SettingsTest, AFileThatMayNotBeReadIsReportedAndNotWritten) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    makeSettingsFile();
    const QByteArray before = fileBytes(path());
    ASSERT_TRUE(QFile::setPermissions(path(), {}));
    BoundControls controls;
    auto source = this->source(controls);
    const SettingsError error = source->load();
    EXPECT_EQ(error.kind, SettingsErrorKind::NoPermission);
    EXPECT_EQ(source->outcome(), LoadOutcome::Unavailable);
    EXPECT_TRUE(controls.showInitialTexts());
    controls.type("G3", "44");
    EXPECT_FALSE(source->writeBack().failed());
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_EQ(fileBytes(path()), before);
}

// Readable but not writable, through the file or its folder: the stored
// settings are shown, the user is told that changes will not be saved.
TEST_F(SettingsTest, AReadOnlyFileOrFolderIsReadButNeverWritten) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    const QFile::Permissions full = readOnly | QFile::WriteOwner;
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        QFile::setPermissions(dir_.path(), full);
        QFile::remove(path());
        makeSettingsFile();
        OtherConnection(path()).setField("G7", "66");
        const QByteArray before = fileBytes(path());
        ASSERT_TRUE(QFile::setPermissions(folderReadOnly ? dir_.path() : path(), readOnly));

        BoundControls controls;
        auto source = this->source(controls);
        const SettingsError error = source->load();
        EXPECT_EQ(error.kind,
                  folderReadOnly ? SettingsErrorKind::FolderReadOnly : SettingsErrorKind::ReadOnly);
        EXPECT_EQ(source->outcome(), LoadOutcome::ReadOnly);
        EXPECT_EQ(controls.text("G7"), "66");
        controls.type("G3", "44");
        EXPECT_FALSE(source->writeBack().failed());
        EXPECT_EQ(fileBytes(path()), before);
        QFile::setPermissions(dir_.path(), full);
        QFile::setPermissions(path(), full);
    }
}

// The file or its folder made read-only while the window is open: the save
// fails with the cause that stands in its way, and the file keeps its record.
TEST_F(SettingsTest, ASaveBlockedByTheFileOrItsFolderNamesWhich) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    const QFile::Permissions full = readOnly | QFile::WriteOwner;
    for (const bool folderReadOnly : {false, true}) {
        SCOPED_TRACE(folderReadOnly ? "read-only folder" : "read-only file");
        QFile::remove(path());
        makeSettingsFile();
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_FALSE(source->load().failed());
        const QByteArray before = fileBytes(path());
        ASSERT_TRUE(QFile::setPermissions(folderReadOnly ? dir_.path() : path(), readOnly));
        controls.type("G3", "44");
        EXPECT_EQ(source->writeBack().kind,
                  folderReadOnly ? SettingsErrorKind::FolderReadOnly : SettingsErrorKind::ReadOnly);
        EXPECT_EQ(fileBytes(path()), before);
        QFile::setPermissions(dir_.path(), full);
        QFile::setPermissions(path(), full);
    }
}

// A file left in WAL mode, or with a crashed save's journal, in a folder the
// program may not write: read as its last committed record, never written,
// and nothing made or changed beside it.
TEST_F(SettingsTest, AFileLeftByAnotherProgramInAReadOnlyFolderIsReadAsCommitted) {
    if (geteuid() == 0) {
        SKIP_OR_FAIL("running as root: permission bits do not apply");
    }
    const QFile::Permissions readOnly = QFile::ReadOwner | QFile::ExeOwner;
    const QFile::Permissions full = readOnly | QFile::WriteOwner;
    struct Case {
        const char* name;
        void (*leave)(const QString& path, const char* update);
        const char* update;
        const char* committed; // G7 afterwards
    };
    const Case cases[] = {
        {"WAL mode", settings_states::CommitIntoWalOnly, "UPDATE Vortan SET G7 = '66'", "66"},
        {"a crashed save", settings_states::CrashDuringSave, "UPDATE Vortan SET G7 = '99'", "65"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : folderEntries()) {
            QFile::remove(dir_.filePath(name));
        }
        makeSettingsFile();
        c.leave(path(), c.update);
        std::map<QString, QByteArray> before;
        for (const QString& name : folderEntries()) {
            before[name] = fileBytes(dir_.filePath(name));
        }
        ASSERT_TRUE(QFile::setPermissions(dir_.path(), readOnly));

        BoundControls controls;
        auto source = this->source(controls);
        EXPECT_EQ(source->load().kind, SettingsErrorKind::FolderReadOnly);
        EXPECT_EQ(source->outcome(), LoadOutcome::ReadOnly);
        EXPECT_EQ(controls.text("G7"), c.committed);
        controls.type("G3", "44");
        EXPECT_FALSE(source->writeBack().failed());
        QFile::setPermissions(dir_.path(), full);
        std::map<QString, QByteArray> after;
        for (const QString& name : folderEntries()) {
            after[name] = fileBytes(dir_.filePath(name));
        }
        EXPECT_EQ(after, before);
    }
}
