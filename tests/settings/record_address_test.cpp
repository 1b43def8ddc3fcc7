// SPDX-License-Identifier: GPL-3.0-or-later
// The record is found by its rowid under a name that no column of the table
// hides, and a write that changes no record is a failed save.
#include "settings_fixture.h"

using namespace settings;
using namespace settings_test;

namespace {

// One text of a query on the settings file, as another program reads it.
QString queried(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    QString value;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    } else {
        ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return value;
}

} // namespace

TEST_F(SettingsTest, ColumnsNamedLikeTheRowidDoNotHideTheRecord) {
    struct Case {
        const char* name;
        const char* sql;     // adds the columns to a valid file
        const char* hidden;  // the columns' values afterwards
        const char* reading; // reads them back
    };
    const Case cases[] = {
        {"a column rowid",
         "ALTER TABLE Vortan ADD COLUMN rowid TEXT; UPDATE Vortan SET rowid = 'r1'", "r1",
         "SELECT rowid FROM Vortan"},
        {"columns ROWID and oid",
         "ALTER TABLE Vortan ADD COLUMN ROWID TEXT; ALTER TABLE Vortan ADD COLUMN oid INTEGER; "
         "UPDATE Vortan SET ROWID = 'r1', oid = 99",
         "r1 99", "SELECT ROWID || ' ' || oid FROM Vortan"},
        {"a column rowid and a generated column oid",
         "ALTER TABLE Vortan ADD COLUMN oid TEXT GENERATED ALWAYS AS ('g'); "
         "ALTER TABLE Vortan ADD COLUMN rowid INTEGER; UPDATE Vortan SET rowid = 99",
         "99 g", "SELECT rowid || ' ' || oid FROM Vortan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        makeSettingsFile();
        OtherConnection(path()).exec(c.sql);
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_EQ(source->load().kind, SettingsErrorKind::None);
        EXPECT_EQ(source->outcome(), LoadOutcome::Loaded);
        controls.type("G3", "44");
        controls.setCaption("Langue", "2");
        EXPECT_EQ(source->writeBack().kind, SettingsErrorKind::None);

        EXPECT_EQ(queried(path(), "SELECT G3 || ' ' || Langue FROM Vortan"), "44 2");
        EXPECT_EQ(queried(path(), c.reading), c.hidden);
    }
}

// The first record is the one with the lowest rowid, not the lowest value of
// a column that took the name.
TEST_F(SettingsTest, TheFirstRecordIsTheFirstRowEvenWhenAColumnRowidOrdersOtherwise) {
    makeSettingsFile();
    {
        OtherConnection other(path());
        other.exec("ALTER TABLE Vortan ADD COLUMN rowid TEXT; UPDATE Vortan SET rowid = 'r1'");
        other.exec("INSERT INTO Vortan (G3, Langue, rowid) VALUES ('99', '4', 'a0')");
    }
    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_EQ(source->load().kind, SettingsErrorKind::None);
    EXPECT_EQ(controls.text("G3"), "45");
    controls.type("G3", "44");
    EXPECT_EQ(source->writeBack().kind, SettingsErrorKind::None);
    EXPECT_EQ(queried(path(), "SELECT group_concat(G3 || ' ' || Langue, ', ') FROM "
                              "(SELECT G3, Langue FROM Vortan ORDER BY _rowid_)"),
              "44 1, 99 4");
}

TEST_F(SettingsTest, ATableWhoseColumnsHideEveryRowidNameIsReportedAndNeverWritten) {
    makeSettingsFile();
    OtherConnection(path()).exec("ALTER TABLE Vortan ADD COLUMN rowid TEXT; "
                                 "ALTER TABLE Vortan ADD COLUMN oid TEXT; "
                                 "ALTER TABLE Vortan ADD COLUMN _rowid_ TEXT");
    const QByteArray before = fileBytes(path());
    BoundControls controls;
    auto source = this->source(controls);
    EXPECT_EQ(source->load().kind, SettingsErrorKind::WrongSchema);
    EXPECT_EQ(source->outcome(), LoadOutcome::Unavailable);
    EXPECT_TRUE(controls.showInitialTexts());
    controls.type("G3", "44");
    EXPECT_EQ(source->writeBack().kind, SettingsErrorKind::None);
    EXPECT_EQ(fileBytes(path()), before);
}

// A rule of the table that drops the write: the save fails, the file stays
// as it was, and the change is still written once the rule is gone.
TEST_F(SettingsTest, AWriteThatChangesNoRecordFailsAndLeavesTheFileAsItWas) {
    struct Case {
        const char* name;
        const char* rule;
        LoadOutcome outcome;
    };
    const Case cases[] = {
        {"an update that is ignored",
         "CREATE TRIGGER keep BEFORE UPDATE ON Vortan BEGIN SELECT RAISE(IGNORE); END",
         LoadOutcome::Loaded},
        {"an insert into the empty table that is ignored",
         "DELETE FROM Vortan; "
         "CREATE TRIGGER keep BEFORE INSERT ON Vortan BEGIN SELECT RAISE(IGNORE); END",
         LoadOutcome::EmptyTable},
        // The write changes one record; what follows it does the harm.
        {"an update followed by the record's deletion",
         "CREATE TRIGGER keep AFTER UPDATE ON Vortan BEGIN "
         "DELETE FROM Vortan WHERE rowid = new.rowid; END",
         LoadOutcome::Loaded},
        {"an update that is reverted afterwards",
         "CREATE TRIGGER keep AFTER UPDATE ON Vortan WHEN new.G3 <> old.G3 BEGIN "
         "UPDATE Vortan SET G3 = old.G3 WHERE rowid = new.rowid; END",
         LoadOutcome::Loaded},
        {"an insert into the empty table followed by its deletion",
         "DELETE FROM Vortan; "
         "CREATE TRIGGER keep AFTER INSERT ON Vortan BEGIN "
         "DELETE FROM Vortan WHERE rowid = new.rowid; END",
         LoadOutcome::EmptyTable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        makeSettingsFile();
        OtherConnection(path()).exec(c.rule);
        const QByteArray before = fileBytes(path());
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_EQ(source->load().kind, SettingsErrorKind::None);
        EXPECT_EQ(source->outcome(), c.outcome);
        controls.type("G3", "44");
        EXPECT_EQ(source->writeBack().kind, SettingsErrorKind::NotWritten);
        EXPECT_EQ(fileBytes(path()), before);
        EXPECT_EQ(folderEntries(), QStringList{"Agearset.db"});

        OtherConnection(path()).exec("DROP TRIGGER keep");
        EXPECT_EQ(source->writeBack().kind, SettingsErrorKind::None);
        EXPECT_EQ(OtherConnection(path()).field("G3"), "44");
    }
}

// A foreign table whose declared column types turn texts into numbers: the
// record read back differs from what was written, so the save fails and the
// file keeps what it had.
TEST_F(SettingsTest, AColumnTypeThatConvertsTheTextWrittenFailsTheSave) {
    struct Case {
        const char* field;
        const char* type;
        const char* text;
    };
    const Case cases[] = {
        {"dbmm", "NUMERIC", "1e3"},                // stored as 1000
        {"G0", "INTEGER", "12345678901234567890"}, // too large: stored as 1.23...e19
        {"tpi", "REAL", "10"},                     // stored as 10.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        QFile::remove(path());
        makeSettingsFile();
        QByteArray columns;
        for (const RecordField& field : kRecordFields) {
            columns += QByteArray(columns.isEmpty() ? "" : ", ") + field.name + ' ' +
                       (QByteArray(field.name) == c.field ? c.type : "TEXT");
        }
        OtherConnection(path()).exec(
            QByteArray("ALTER TABLE Vortan RENAME TO Old; CREATE TABLE Vortan (" + columns +
                       "); INSERT INTO Vortan SELECT * FROM Old; DROP TABLE Old")
                .constData());
        const QByteArray before = fileBytes(path());
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_EQ(source->load().kind, SettingsErrorKind::None);
        controls.type(c.field, QString::fromLatin1(c.text));
        controls.type("G3", "44");
        EXPECT_EQ(source->writeBack().kind, SettingsErrorKind::NotWritten);
        EXPECT_EQ(fileBytes(path()), before);
        EXPECT_EQ(folderEntries(), QStringList{"Agearset.db"});
    }
}
