// SPDX-License-Identifier: GPL-3.0-or-later
// The built program on settings files in the states that another program
// leaves them in: a WAL-mode file (in its own folder and in a read-only one)
// and a crashed save's hot journal. The program reads the last committed
// record, and nothing beside the file is created or changed. Run as an
// ordinary user: root would write into a read-only folder.
#include "file_bytes.h"
#include "program_run.h"
#include "settings_file_states.h"
#include "settings_files.h"
#include "skip_or_fail.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <map>
#include <unistd.h>

namespace {

using cli_test::ProgramResult;

class SettingsStates : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(home_.isValid()); }

    std::map<std::string, std::string> environment() const {
        return cli_test::OwnHomeEnvironment(home_.path().toStdString());
    }
    QString folder() const { return home_.filePath(QStringLiteral("data/Vortan")); }
    QString settingsPath() const { return QDir(folder()).filePath(QStringLiteral("Agearset.db")); }

    // Every file of the settings folder with its bytes.
    std::map<QString, QByteArray> folderFiles() const {
        std::map<QString, QByteArray> files;
        const QDir dir(folder());
        for (const QString& name :
             dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            files[name] = FileBytes(dir.filePath(name));
        }
        return files;
    }

    // The first train of the stored lathe for 1 mm: the stored lead screw
    // decides it.
    ProgramResult trains() const {
        return cli_test::RunVortan({"trains", "--pitch", "1mm", "--format", "csv"}, environment());
    }

    // A settings file whose committed record sets the lead screw to 2 mm,
    // while the file itself, without its log, still holds "abc".
    void makeWalFile() {
        cli_test::MakeSettingsFile(settingsPath(), {{"LST", "1"}, {"dbmm", "abc"}});
        settings_states::CommitIntoWalOnly(settingsPath(), "UPDATE Vortan SET dbmm = '2'");
    }

    // What the program prints for a stored 2 mm lead screw, from a plain
    // settings file in a home of its own.
    static std::string twoMillimetreTrains() {
        QTemporaryDir elsewhere;
        cli_test::MakeSettingsFile(elsewhere.filePath(QStringLiteral("data/Vortan/Agearset.db")),
                                   {{"LST", "1"}, {"dbmm", "2"}});
        const ProgramResult result =
            cli_test::RunVortan({"trains", "--pitch", "1mm", "--format", "csv"},
                                cli_test::OwnHomeEnvironment(elsewhere.path().toStdString()));
        EXPECT_EQ(result.status, 0) << result.err;
        return result.out;
    }

    QTemporaryDir home_;
};

TEST_F(SettingsStates, AWalModeFileIsReadWithItsLogAndNothingIsMadeBesideIt) {
    const std::string expected = twoMillimetreTrains();
    makeWalFile();
    // The last program of the file has gone: no index, only the log.
    QFile::remove(settingsPath() + QStringLiteral("-shm"));
    const auto before = folderFiles();

    const ProgramResult result = trains();
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(folderFiles(), before);
}

TEST_F(SettingsStates, AWalModeFileInAReadOnlyFolderIsRead) {
    if (::geteuid() == 0) {
        SKIP_OR_FAIL("running as root: a read-only folder does not stop root");
    }
    const std::string expected = twoMillimetreTrains();
    makeWalFile();
    const auto before = folderFiles();
    const QFile::Permissions full = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    ASSERT_TRUE(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));

    const ProgramResult result = trains();
    QFile::setPermissions(folder(), full);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, expected);
    EXPECT_EQ(folderFiles(), before);
}

// A save killed after it had written into the file: its journal is hot. The
// record before the save is the last committed one.
TEST_F(SettingsStates, ACrashedSaveReadsAsTheRecordBeforeIt) {
    const std::string expected = twoMillimetreTrains();
    cli_test::MakeSettingsFile(settingsPath(), {{"LST", "1"}, {"dbmm", "2"}});
    const QByteArray committed = FileBytes(settingsPath());

    settings_states::CrashDuringSave(settingsPath(), "UPDATE Vortan SET dbmm = 'abc'");
    ASSERT_NE(FileBytes(settingsPath()), committed);
    const auto before = folderFiles();

    for (const bool readOnlyFolder : {false, true}) {
        if (readOnlyFolder && ::geteuid() == 0) {
            continue; // the folder would not stop root; the case above is the same then
        }
        SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "writable folder");
        const QFile::Permissions full = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        QFile::setPermissions(folder(), readOnlyFolder ? QFile::ReadOwner | QFile::ExeOwner : full);
        const ProgramResult result = trains();
        QFile::setPermissions(folder(), full);
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, expected);
        EXPECT_EQ(folderFiles(), before) << "the journal stays for the window to roll back";
    }
}

} // namespace
