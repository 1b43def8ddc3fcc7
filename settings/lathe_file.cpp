// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lathe_file.h"

#include "settings/lathe_json.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <unistd.h>

namespace settings {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE Lathes (name TEXT PRIMARY KEY NOT NULL, profile TEXT NOT NULL)";

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

int bindText(sqlite3_stmt* statement, int index, const QByteArray& utf8) {
    return sqlite3_bind_text64(statement, index, utf8.constData(),
                               static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

// One integer pragma of the main database.
LatheStoreFault readPragma(sqlite3* db, const char* sql, int& value) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    const StatementHandle statement(raw);
    if (rc != SQLITE_OK) {
        return latheFaultOfSqliteCode(rc);
    }
    rc = sqlite3_step(statement.get());
    if (rc != SQLITE_ROW) {
        return latheFaultOfSqliteCode(rc);
    }
    value = sqlite3_column_int(statement.get(), 0);
    return LatheStoreFault::None;
}

} // namespace

LatheStoreFault latheFaultOfSqliteCode(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return LatheStoreFault::Locked;
    case SQLITE_NOTADB:
        return LatheStoreFault::NotADatabase;
    case SQLITE_CORRUPT:
        return LatheStoreFault::Damaged;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return LatheStoreFault::NoPermission;
    case SQLITE_ERROR: // the statements are fixed: an error means a foreign table layout
    case SQLITE_SCHEMA:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return LatheStoreFault::Foreign;
    case SQLITE_FULL:
        return LatheStoreFault::DiskFull;
    default:
        return LatheStoreFault::IoFailure;
    }
}

LatheStoreFault LatheFile::open(std::chrono::milliseconds busyTimeout) {
    const QByteArray path = path_.toUtf8();
    const bool writable = ::access(QFile::encodeName(path_).constData(), W_OK) == 0;
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(
        path.constData(), &raw, writable ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        return latheFaultOfSqliteCode(rc);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    // A foreign file's trigger or view must not run our statements' way.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    return LatheStoreFault::None;
}

bool LatheFile::isReadOnly() const {
    // Writing needs the file and, for the rollback journal, its folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    return sqlite3_db_readonly(db_.get(), "main") == 1 || ::access(folder.constData(), W_OK) != 0;
}

LatheStoreFault LatheFile::exec(const char* sql) const {
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? LatheStoreFault::None : latheFaultOfSqliteCode(rc);
}

void LatheFile::rollback() const {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

LatheStoreFault LatheFile::prepare(const char* sql, StatementHandle& statement) const {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK ? LatheStoreFault::None : latheFaultOfSqliteCode(rc);
}

LatheStoreFault LatheFile::createSchema() const {
    const QByteArray marks =
        "PRAGMA application_id = " + QByteArray::number(LatheStore::kApplicationId) +
        "; PRAGMA user_version = " + QByteArray::number(LatheStore::kSchemaVersion);
    if (const LatheStoreFault fault = exec(kCreateTable); fault != LatheStoreFault::None) {
        return fault;
    }
    return exec(marks.constData());
}

LatheStoreFault LatheFile::readAll(std::vector<LatheProfile>& profiles) const {
    profiles.clear();
    StatementHandle check;
    if (const auto fault = prepare("PRAGMA quick_check(1)", check);
        fault != LatheStoreFault::None) {
        return fault;
    }
    if (const int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
        return latheFaultOfSqliteCode(rc);
    }
    if (columnText(check.get(), 0) != QLatin1String("ok")) {
        return LatheStoreFault::Damaged;
    }
    int applicationId = 0;
    int version = 0;
    if (const auto fault = readPragma(db_.get(), "PRAGMA application_id", applicationId);
        fault != LatheStoreFault::None) {
        return fault;
    }
    if (applicationId != LatheStore::kApplicationId) {
        return LatheStoreFault::Foreign;
    }
    if (const auto fault = readPragma(db_.get(), "PRAGMA user_version", version);
        fault != LatheStoreFault::None) {
        return fault;
    }
    if (version > LatheStore::kSchemaVersion) {
        return LatheStoreFault::NewerVersion;
    }

    StatementHandle select;
    if (const auto fault = prepare("SELECT name, profile FROM Lathes", select);
        fault != LatheStoreFault::None) {
        return fault;
    }
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT ||
            sqlite3_column_type(select.get(), 1) != SQLITE_TEXT) {
            return LatheStoreFault::Damaged;
        }
        const QString name = columnText(select.get(), 0);
        const auto* text = static_cast<const char*>(sqlite3_column_blob(select.get(), 1));
        const QByteArray json(text, sqlite3_column_bytes(select.get(), 1));
        ProfileReading reading = readProfileJson(json);
        if (reading.fault.failed() || reading.profile.name != name) {
            return LatheStoreFault::Damaged;
        }
        profiles.push_back(std::move(reading.profile));
    }
    if (rc != SQLITE_DONE) {
        profiles.clear();
        return latheFaultOfSqliteCode(rc);
    }
    std::sort(profiles.begin(), profiles.end(),
              [](const LatheProfile& x, const LatheProfile& y) { return x.name < y.name; });
    for (std::size_t i = 1; i < profiles.size(); ++i) {
        if (profiles[i].name == profiles[i - 1].name) {
            profiles.clear();
            return LatheStoreFault::Damaged; // a table without its key
        }
    }
    return LatheStoreFault::None;
}

LatheStoreFault LatheFile::stepOneChange(sqlite3_stmt* statement) const {
    if (const int rc = sqlite3_step(statement); rc != SQLITE_DONE) {
        return latheFaultOfSqliteCode(rc);
    }
    return sqlite3_changes64(db_.get()) == 1 ? LatheStoreFault::None : LatheStoreFault::NotWritten;
}

LatheStoreFault LatheFile::insert(const LatheProfile& profile) const {
    StatementHandle statement;
    if (const auto fault = prepare("INSERT INTO Lathes (name, profile) VALUES (?1, ?2)", statement);
        fault != LatheStoreFault::None) {
        return fault;
    }
    bindText(statement.get(), 1, profile.name.toUtf8());
    bindText(statement.get(), 2, writeProfileJson(profile));
    return stepOneChange(statement.get());
}

LatheStoreFault LatheFile::update(const QString& name, const LatheProfile& profile) const {
    StatementHandle statement;
    if (const auto fault =
            prepare("UPDATE Lathes SET name = ?1, profile = ?2 WHERE name = ?3", statement);
        fault != LatheStoreFault::None) {
        return fault;
    }
    bindText(statement.get(), 1, profile.name.toUtf8());
    bindText(statement.get(), 2, writeProfileJson(profile));
    bindText(statement.get(), 3, name.toUtf8());
    return stepOneChange(statement.get());
}

LatheStoreFault LatheFile::remove(const QString& name) const {
    StatementHandle statement;
    if (const auto fault = prepare("DELETE FROM Lathes WHERE name = ?1", statement);
        fault != LatheStoreFault::None) {
        return fault;
    }
    bindText(statement.get(), 1, name.toUtf8());
    return stepOneChange(statement.get());
}

} // namespace settings
