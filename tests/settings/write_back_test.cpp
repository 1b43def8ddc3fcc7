// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the changed settings back when the window closes.
#include "settings_fixture.h"

using namespace settings;
using namespace settings_test;

TEST_F(SettingsTest, ChangesReachTheFileAtCloseAndNotBefore) {
    makeSettingsFile();
    const QByteArray before = fileBytes(path());
    {
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_FALSE(source->load().failed());
        EXPECT_EQ(fileBytes(path()), before);
        controls.type("G20", "48");
        controls.setCaption("FMI", "2");
        EXPECT_EQ(fileBytes(path()), before);
        // The program is killed here: the source goes without a write-back.
    }
    EXPECT_EQ(fileBytes(path()), before);

    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_FALSE(source->load().failed());
    EXPECT_TRUE(controls.showInitialTexts());
    controls.type("G20", "48");
    controls.setCaption("FMI", "2");
    EXPECT_FALSE(source->writeBack().failed());
    EXPECT_NE(fileBytes(path()), before);
    OtherConnection other(path());
    EXPECT_EQ(other.field("G20"), "48");
    EXPECT_EQ(other.field("FMI"), "2");
    EXPECT_EQ(other.recordCount(), 1);
}

TEST_F(SettingsTest, OnlyChangedFieldsAreWrittenSoOtherEditsInBetweenSurvive) {
    makeSettingsFile();
    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_FALSE(source->load().failed());
    controls.type("G0", "20");
    {
        OtherConnection other(path());
        other.setField("G5", "99");
        other.setField("Langue", "3");
    }
    EXPECT_FALSE(source->writeBack().failed());
    OtherConnection other(path());
    EXPECT_EQ(other.field("G0"), "20");
    EXPECT_EQ(other.field("G5"), "99");
    EXPECT_EQ(other.field("Langue"), "3");
}

// A control is compared with what it showed after loading: changed and
// changed back is no change, and a write counts as the new starting point.
TEST_F(SettingsTest, AValueChangedBackOrAlreadyWrittenIsNotWrittenAgain) {
    makeSettingsFile();
    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_FALSE(source->load().failed());
    controls.type("G1", "36");
    controls.type("G1", "35");
    controls.type("G2", "41");
    OtherConnection other(path());
    other.setField("G1", "37");
    EXPECT_FALSE(source->writeBack().failed());
    EXPECT_EQ(other.field("G1"), "37");
    EXPECT_EQ(other.field("G2"), "41");

    other.setField("G2", "77");
    const QByteArray afterOther = fileBytes(path());
    EXPECT_FALSE(source->writeBack().failed());
    EXPECT_EQ(fileBytes(path()), afterOther);
    EXPECT_EQ(other.field("G2"), "77");
}

TEST_F(SettingsTest, AnEmptyTableKeepsTheInitialTextsAndGetsItsRecordAtClose) {
    for (const bool edited : {false, true}) {
        SCOPED_TRACE(edited ? "edited" : "not edited");
        QFile::remove(path());
        makeSettingsFile();
        OtherConnection(path()).exec("DELETE FROM Vortan");
        const QByteArray empty = fileBytes(path());

        BoundControls controls;
        auto source = this->source(controls);
        const SettingsError error = source->load();
        EXPECT_EQ(error.kind, SettingsErrorKind::None);
        EXPECT_EQ(source->outcome(), LoadOutcome::EmptyTable);
        EXPECT_TRUE(controls.showInitialTexts());
        if (edited) {
            controls.type("G4", "51");
        }
        EXPECT_EQ(fileBytes(path()), empty);
        EXPECT_FALSE(source->writeBack().failed());

        OtherConnection other(path());
        EXPECT_EQ(other.recordCount(), 1);
        EXPECT_EQ(other.field("G4"), edited ? "51" : "50");
        EXPECT_EQ(other.field("G0"), "30");
        EXPECT_EQ(other.field("Langue"), "1");
    }
}

// A table laid out by another tool: other column order, typed columns, an
// extra column, two records. The record with the lowest rowid is the one
// read and the only one written.
TEST_F(SettingsTest, TheFirstRecordOfAForeignLayoutIsReadAndOnlyItsChangedFieldWritten) {
    {
        OtherConnection other(path());
        QByteArray create = "CREATE TABLE Vortan (Note TEXT";
        for (auto field = kRecordFields.rbegin(); field != kRecordFields.rend(); ++field) {
            create += QByteArray(", \"") + field->name + "\" " +
                      (std::string(field->name) == "Langue" ? "INTEGER" : "TEXT");
        }
        other.exec((create + ")").constData());
        other.exec("INSERT INTO Vortan (rowid, Note, G0, Langue) VALUES (5, 'later', '99', 2)");
        other.exec("INSERT INTO Vortan (rowid, Note, G0, G1, Langue) "
                   "VALUES (2, 'first', '31', '36', 3)");
    }
    BoundControls controls;
    auto source = this->source(controls);
    const SettingsError error = source->load();
    ASSERT_EQ(error.kind, SettingsErrorKind::None);
    EXPECT_EQ(controls.text("G0"), "31");
    EXPECT_EQ(controls.text("G1"), "36");
    EXPECT_EQ(controls.text("Langue"), "3");
    EXPECT_EQ(controls.text("G2"), ""); // an empty (NULL) field shows as empty text

    controls.type("G0", "32");
    EXPECT_FALSE(source->writeBack().failed());
    OtherConnection other(path());
    EXPECT_EQ(other.field("G0"), "32");
    EXPECT_EQ(other.recordCount(), 2);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* rows = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db,
                                 "SELECT rowid, Note, G0, Langue, typeof(Langue), G2 IS NULL "
                                 "FROM Vortan ORDER BY rowid",
                                 -1, &rows, nullptr),
              SQLITE_OK);
    const auto text = [rows](int column) {
        return std::string(reinterpret_cast<const char*>(sqlite3_column_text(rows, column)));
    };
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(text(0) + " " + text(1) + " " + text(2) + " " + text(3) + " " + text(4) + " " +
                  text(5),
              "2 first 32 3 integer 1");
    ASSERT_EQ(sqlite3_step(rows), SQLITE_ROW);
    EXPECT_EQ(text(0) + " " + text(1) + " " + text(2) + " " + text(3), "5 later 99 2");
    sqlite3_finalize(rows);
    sqlite3_close_v2(db);
}

TEST_F(SettingsTest, TextsWithQuotesAndSqlAreStoredAsTheyAre) {
    makeSettingsFile();
    const QString injection = "'); DROP TABLE Vortan; --";
    const QString mixed = "12,5 \"é\" ? ?1 :a";
    {
        BoundControls controls;
        auto source = this->source(controls);
        ASSERT_FALSE(source->load().failed());
        controls.type("G0", injection);
        controls.type("tpi", mixed);
        ASSERT_EQ(controls.text("G0"), injection);
        ASSERT_EQ(controls.text("tpi"), mixed);
        EXPECT_FALSE(source->writeBack().failed());
    }
    {
        OtherConnection other(path());
        EXPECT_EQ(other.recordCount(), 1);
        EXPECT_EQ(other.field("G0"), injection);
        EXPECT_EQ(other.field("tpi"), mixed);
    }
    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_FALSE(source->load().failed());
    EXPECT_EQ(controls.text("G0"), injection);
    EXPECT_EQ(controls.text("tpi"), mixed);
}

TEST_F(SettingsTest, AFileDeletedWhileTheWindowIsOpenIsMadeAgainAtCloseWithEveryText) {
    makeSettingsFile();
    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_FALSE(source->load().failed());
    controls.type("G6", "62");
    ASSERT_TRUE(QFile::remove(path()));

    EXPECT_FALSE(source->writeBack().failed());
    OtherConnection other(path());
    EXPECT_EQ(other.recordCount(), 1);
    EXPECT_EQ(other.field("G6"), "62");
    EXPECT_EQ(other.field("G12"), "127");
    EXPECT_EQ(folderEntries(), QStringList{"Agearset.db"});
}
