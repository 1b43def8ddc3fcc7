// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the settings record and of the file made at first start.
#include "settings_fixture.h"

#include <stdexcept>

using namespace settings;
using namespace settings_test;

TEST(RecordFields, ThirtySevenFieldsInOrder) {
    ASSERT_EQ(kFieldCount, 37u);
    for (std::size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(std::string(kRecordFields[i].name), "G" + std::to_string(i));
    }
    // Combo pairs are named by pair and gear.
    const char* const combos[] = {"G24A", "G24B", "G25A", "G25B", "G26A", "G26B", "G27A", "G27B"};
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_STREQ(kRecordFields[24 + k].name, combos[k]);
    }
    const char* const tail[] = {"dbmm", "tpi", "FMI", "LST", "Langue"};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_STREQ(kRecordFields[32 + k].name, tail[k]);
    }
    EXPECT_EQ(fieldIndex("G25A"), 26u);
    EXPECT_EQ(fieldIndex("Langue"), 36u);
    EXPECT_FALSE(fieldIndex("langue").has_value()); // names as the table spells them
    EXPECT_FALSE(fieldIndex("G28").has_value());
}

TEST_F(SettingsTest, TheNewFileHoldsTableVortanOfTextColumnsOneRecordAndSchemaVersionOne) {
    makeSettingsFile();
    OtherConnection other(path());
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(path().toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* columns = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT name, type FROM pragma_table_info('Vortan')", -1,
                                 &columns, nullptr),
              SQLITE_OK);
    std::size_t count = 0;
    while (sqlite3_step(columns) == SQLITE_ROW) {
        ASSERT_LT(count, kFieldCount);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(columns, 0)),
                     kRecordFields[count].name);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(columns, 1)), "TEXT");
        ++count;
    }
    sqlite3_finalize(columns);
    EXPECT_EQ(count, kFieldCount);

    sqlite3_stmt* version = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(version, 0), SettingsStore::kSchemaVersion);
    sqlite3_finalize(version);

    sqlite3_stmt* tables = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &tables, nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(tables), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(tables, 0), 1); // the table alone: no index, no other table
    sqlite3_finalize(tables);
    sqlite3_close_v2(db);

    EXPECT_EQ(other.recordCount(), 1);
    const Record initial = initialRecord();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        EXPECT_EQ(other.field(kRecordFields[i].name), initial[i]) << kRecordFields[i].name;
    }
    EXPECT_EQ(folderEntries(), QStringList{"Agearset.db"}); // no staging or journal left
}

TEST(RecordSourceBindings, RefusesUnknownRepeatedOrIncompleteBindings) {
    const auto read = [] { return QString(); };
    const auto write = [](const QString&) {};
    EXPECT_THROW(RecordSource({{"G99", read, write}}), std::invalid_argument);
    EXPECT_THROW(RecordSource({{nullptr, read, write}}), std::invalid_argument);
    EXPECT_THROW(RecordSource({{"G1", read, write}, {"G1", read, write}}), std::invalid_argument);
    EXPECT_THROW(RecordSource({{"G1", read, nullptr}}), std::invalid_argument);
    EXPECT_NO_THROW(RecordSource({{"G1", read, write}, {"Langue", read, write}}));
}
