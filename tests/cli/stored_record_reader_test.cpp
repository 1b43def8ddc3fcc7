// SPDX-License-Identifier: GPL-3.0-or-later
// The read-only reading of the settings record, on real SQLite files: made by
// the program's settings code, then changed by "another program".

#include "file_bytes.h"
#include "settings/stored_record_reader.h"
#include "settings_file_states.h"
#include "settings_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using settings::SettingsErrorKind;
using settings::StoredRecordState;

class StoredRecordReader : public ::testing::Test {
protected:
    void SetUp() override { cli_test::MakeSettingsFile(path(), {{"G0", "21"}, {"Langue", "3"}}); }
    QString path() const { return folder_.filePath(QStringLiteral("Agearset.db")); }

    QTemporaryDir folder_;
};

TEST_F(StoredRecordReader, ReadsTheFirstRecordAndWritesNothing) {
    const QByteArray before = FileBytes(path());
    const settings::StoredRecord stored = settings::readStoredRecord(path());
    ASSERT_EQ(stored.state, StoredRecordState::Read);
    EXPECT_EQ(stored.record[0], "21");
    EXPECT_EQ(stored.record[1], "35");
    EXPECT_EQ(stored.record[*settings::fieldIndex("Langue")], "3");
    EXPECT_EQ(FileBytes(path()), before);
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("Agearset.db")});
}

TEST_F(StoredRecordReader, TheLowestRowidIsTheRecordAlsoWhenAColumnIsNamedRowid) {
    settings_states::RunSql(path(), "ALTER TABLE Vortan ADD COLUMN rowid TEXT;"
                                    "INSERT INTO Vortan (G0, rowid) VALUES ('99', 'a');"
                                    "UPDATE Vortan SET rowid = 'z' WHERE G0 = '21';");
    const settings::StoredRecord stored = settings::readStoredRecord(path());
    ASSERT_EQ(stored.state, StoredRecordState::Read);
    EXPECT_EQ(stored.record[0], "21");
}

TEST_F(StoredRecordReader, AnEmptyTableHasNoRecord) {
    settings_states::RunSql(path(), "DELETE FROM Vortan");
    EXPECT_EQ(settings::readStoredRecord(path()).state, StoredRecordState::NoRecord);
}

TEST_F(StoredRecordReader, NoFile) {
    EXPECT_EQ(settings::readStoredRecord(folder_.filePath(QStringLiteral("none.db"))).state,
              StoredRecordState::NoFile);
    EXPECT_FALSE(QFile::exists(folder_.filePath(QStringLiteral("none.db"))));
}

TEST_F(StoredRecordReader, FilesThatCannotBeReadSayWhy) {
    struct Case {
        const char* sql;
        SettingsErrorKind problem;
    };
    const Case cases[] = {
        {"ALTER TABLE Vortan DROP COLUMN Langue", SettingsErrorKind::WrongSchema},
        {"DROP TABLE Vortan; CREATE TABLE Other (x)", SettingsErrorKind::WrongSchema},
        {"PRAGMA user_version = 99", SettingsErrorKind::NewerVersion},
    };
    for (const Case& c : cases) {
        QFile::remove(path());
        cli_test::MakeSettingsFile(path(), {});
        settings_states::RunSql(path(), c.sql);
        const QByteArray before = FileBytes(path());
        const settings::StoredRecord stored = settings::readStoredRecord(path());
        EXPECT_EQ(stored.state, StoredRecordState::Unavailable) << c.sql;
        EXPECT_EQ(stored.problem, c.problem) << c.sql;
        EXPECT_EQ(FileBytes(path()), before) << c.sql;
    }
}

TEST_F(StoredRecordReader, AFileLockedByAWriterIsReportedAfterTheWait) {
    {
        const settings_states::ExclusiveLock writer(path());
        ASSERT_TRUE(writer.held());
        const settings::StoredRecord stored =
            settings::readStoredRecord(path(), std::chrono::milliseconds(50));
        EXPECT_EQ(stored.state, StoredRecordState::Unavailable);
        EXPECT_EQ(stored.problem, SettingsErrorKind::Locked);
    }
    EXPECT_EQ(settings::readStoredRecord(path()).state, StoredRecordState::Read);
}

} // namespace
