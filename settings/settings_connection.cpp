// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_connection.h"

#include "settings/record_statements.h"
#include "settings/settings_store.h"

#include <QFile>
#include <QFileInfo>
#include <unistd.h>

namespace settings {
namespace {

SettingsErrorKind kindOfSqliteCode(int code) {
    if (code == SQLITE_READONLY_DIRECTORY) {
        return SettingsErrorKind::FolderReadOnly; // no journal can be made beside the file
    }
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SettingsErrorKind::Locked;
    case SQLITE_NOTADB:
        return SettingsErrorKind::NotADatabase;
    case SQLITE_CORRUPT:
        return SettingsErrorKind::Damaged;
    case SQLITE_PERM:
    case SQLITE_READONLY:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return SettingsErrorKind::NoPermission;
    case SQLITE_ERROR: // our statements are fixed: an error means a foreign table layout
    case SQLITE_SCHEMA:
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return SettingsErrorKind::WrongSchema;
    case SQLITE_FULL:
        return SettingsErrorKind::DiskFull;
    default:
        return SettingsErrorKind::IoFailure;
    }
}

SettingsError failure(int code) {
    return {kindOfSqliteCode(code)};
}

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

int bindText(sqlite3_stmt* statement, int index, const QString& value) {
    const QByteArray utf8 = value.toUtf8();
    return sqlite3_bind_text64(statement, index, utf8.constData(),
                               static_cast<sqlite3_uint64>(utf8.size()), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

} // namespace

SettingsError readColumnNames(sqlite3* db, QSet<QString>& names) {
    sqlite3_stmt* raw = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_xinfo(?1)", -1, &raw, nullptr);
    const StatementHandle columns(raw);
    if (rc != SQLITE_OK) {
        return failure(rc);
    }
    sqlite3_bind_text(columns.get(), 1, kTableName, -1, SQLITE_STATIC);
    names.clear();
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        names.insert(columnText(columns.get(), 0).toCaseFolded()); // SQL names ignore case
    }
    return rc == SQLITE_DONE ? SettingsError{} : failure(rc);
}

const char* unhiddenRowidName(const QSet<QString>& columns) {
    for (const char* name : kRowidNames) {
        if (!columns.contains(QString::fromLatin1(name))) {
            return name;
        }
    }
    return nullptr;
}

SettingsError SettingsConnection::open(std::chrono::milliseconds busyTimeout) {
    return openWith(SQLITE_OPEN_READWRITE, busyTimeout);
}

SettingsError SettingsConnection::openWith(int flags, std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path_.toUtf8().constData(), &raw, flags, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) {
        return failure(rc);
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
    return {};
}

SettingsError SettingsConnection::exec(const char* sql) const {
    const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? SettingsError{} : failure(rc);
}

void SettingsConnection::rollback() const {
    sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

SettingsError SettingsConnection::prepare(const QByteArray& sql, StatementHandle& statement) const {
    sqlite3_stmt* raw = nullptr;
    const int rc =
        sqlite3_prepare_v2(db_.get(), sql.constData(), static_cast<int>(sql.size()), &raw, nullptr);
    statement.reset(raw);
    return rc == SQLITE_OK ? SettingsError{} : failure(rc);
}

SettingsErrorKind SettingsConnection::writeBlocker() const {
    // Saving needs the file and, for the rollback journal, its folder.
    if (sqlite3_db_readonly(db_.get(), "main") == 1) {
        return SettingsErrorKind::ReadOnly;
    }
    const QByteArray folder = QFile::encodeName(QFileInfo(path_).absolutePath());
    return ::access(folder.constData(), W_OK) == 0 ? SettingsErrorKind::None
                                                   : SettingsErrorKind::FolderReadOnly;
}

SettingsError SettingsConnection::validate() {
    rowidName_ = nullptr;
    StatementHandle check;
    if (auto error = prepare("PRAGMA quick_check(1)", check); error.failed()) {
        return error;
    }
    if (const int rc = sqlite3_step(check.get()); rc != SQLITE_ROW) {
        return failure(rc);
    }
    if (columnText(check.get(), 0) != QLatin1String("ok")) {
        return {SettingsErrorKind::Damaged};
    }

    StatementHandle version;
    if (auto error = prepare("PRAGMA user_version", version); error.failed()) {
        return error;
    }
    if (const int rc = sqlite3_step(version.get()); rc != SQLITE_ROW) {
        return failure(rc);
    }
    if (sqlite3_column_int(version.get(), 0) > SettingsStore::kSchemaVersion) {
        return {SettingsErrorKind::NewerVersion};
    }

    StatementHandle table;
    if (auto error = prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND "
                             "name = ?1 COLLATE NOCASE",
                             table);
        error.failed()) {
        return error;
    }
    sqlite3_bind_text(table.get(), 1, kTableName, -1, SQLITE_STATIC);
    if (const int rc = sqlite3_step(table.get()); rc == SQLITE_DONE) {
        return {SettingsErrorKind::WrongSchema};
    } else if (rc != SQLITE_ROW) {
        return failure(rc);
    }

    QSet<QString> present;
    if (auto error = readColumnNames(db_.get(), present); error.failed()) {
        return error;
    }
    for (const RecordField& field : kRecordFields) {
        if (!present.contains(QString::fromLatin1(field.name).toCaseFolded())) {
            return {SettingsErrorKind::WrongSchema};
        }
    }
    rowidName_ = unhiddenRowidName(present);
    return rowidName_ ? SettingsError{} : SettingsError{SettingsErrorKind::WrongSchema};
}

SettingsError SettingsConnection::readFirstRecord(std::optional<Record>& record) const {
    StatementHandle select;
    if (auto error = prepare(selectFirstStatement(rowidName_), select); error.failed()) {
        return error;
    }
    const int rc = sqlite3_step(select.get());
    if (rc == SQLITE_DONE) {
        record.reset();
        return {};
    }
    if (rc != SQLITE_ROW) {
        return failure(rc);
    }
    record.emplace();
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        (*record)[i] = columnText(select.get(), static_cast<int>(i));
    }
    return {};
}

SettingsError SettingsConnection::firstRowid(std::optional<sqlite3_int64>& rowid) const {
    StatementHandle select;
    if (auto error = prepare(firstRowidStatement(rowidName_), select); error.failed()) {
        return error;
    }
    const int rc = sqlite3_step(select.get());
    if (rc == SQLITE_ROW) {
        rowid = sqlite3_column_int64(select.get(), 0);
    } else if (rc == SQLITE_DONE) {
        rowid.reset();
    } else {
        return failure(rc);
    }
    return {};
}

SettingsError SettingsConnection::stepOneChange(sqlite3_stmt* statement) const {
    if (const int rc = sqlite3_step(statement); rc != SQLITE_DONE) {
        return failure(rc);
    }
    return sqlite3_changes64(db_.get()) == 1 ? SettingsError{}
                                             : SettingsError{SettingsErrorKind::NotWritten};
}

SettingsError SettingsConnection::insert(const Record& values) const {
    StatementHandle statement;
    if (auto error = prepare(insertStatement(), statement); error.failed()) {
        return error;
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (const int rc = bindText(statement.get(), static_cast<int>(i) + 1, values[i]);
            rc != SQLITE_OK) {
            return failure(rc);
        }
    }
    return stepOneChange(statement.get());
}

SettingsError SettingsConnection::update(sqlite3_int64 rowid, const Record& values,
                                         const ChangedFields& changed) const {
    StatementHandle statement;
    if (auto error = prepare(updateStatement(changed, rowidName_), statement); error.failed()) {
        return error;
    }
    int index = 0;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (changed[i]) {
            if (const int rc = bindText(statement.get(), ++index, values[i]); rc != SQLITE_OK) {
                return failure(rc);
            }
        }
    }
    sqlite3_bind_int64(statement.get(), ++index, rowid);
    return stepOneChange(statement.get());
}

sqlite3_int64 SettingsConnection::lastInsertRowid() const {
    return sqlite3_last_insert_rowid(db_.get());
}

SettingsError SettingsConnection::checkWritten(sqlite3_int64 rowid, const Record& values,
                                               const ChangedFields& written) const {
    std::optional<sqlite3_int64> first;
    if (auto error = firstRowid(first); error.failed()) {
        return error;
    }
    std::optional<Record> stored;
    if (auto error = readFirstRecord(stored); error.failed()) {
        return error;
    }
    if (first != rowid || !stored) {
        return {SettingsErrorKind::NotWritten};
    }
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        if (written[i] && (*stored)[i] != values[i]) {
            return {SettingsErrorKind::NotWritten};
        }
    }
    return {};
}

} // namespace settings
