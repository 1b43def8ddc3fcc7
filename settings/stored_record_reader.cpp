#include "settings/stored_record_reader.h"

#include "settings/record_statements.h"
#include "settings/sqlite_handle.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSet>
#include <array>

namespace settings {
namespace {

SettingsErrorKind kindOfReadFailure(int code) {
    switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return SettingsErrorKind::Locked;
    case SQLITE_NOTADB:
        return SettingsErrorKind::NotADatabase;
    case SQLITE_CORRUPT:
        return SettingsErrorKind::Damaged;
    case SQLITE_PERM:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN:
        return SettingsErrorKind::NoPermission;
    case SQLITE_ERROR: // the statements are fixed: an error means a foreign table layout
        return SettingsErrorKind::WrongSchema;
    default:
        return SettingsErrorKind::IoFailure;
    }
}

StoredRecord unavailable(SettingsErrorKind kind) {
    return {StoredRecordState::Unavailable, {}, kind};
}

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

QByteArray quotedName(const char* name) {
    return QByteArray("\"") + name + '"';
}

// One read-only connection and the statements it runs.
class ReadOnlyFile {
public:
    int open(const QString& path, std::chrono::milliseconds busyTimeout) {
        sqlite3* raw = nullptr;
        const int rc =
            sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
        db_.reset(raw);
        if (rc == SQLITE_OK) {
            sqlite3_extended_result_codes(raw, 1);
            sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
        }
        return rc;
    }

    int prepare(const QByteArray& sql, StatementHandle& statement) const {
        sqlite3_stmt* raw = nullptr;
        const int rc = sqlite3_prepare_v2(db_.get(), sql.constData(), static_cast<int>(sql.size()),
                                          &raw, nullptr);
        statement.reset(raw);
        return rc;
    }

private:
    DatabaseHandle db_;
};

} // namespace

StoredRecord readStoredRecord(const QString& path, std::chrono::milliseconds busyTimeout) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return {StoredRecordState::NoFile, {}, SettingsErrorKind::None};
    }
    ReadOnlyFile file;
    if (const int rc = file.open(path, busyTimeout); rc != SQLITE_OK) {
        return unavailable(kindOfReadFailure(rc));
    }

    StatementHandle version;
    int rc = file.prepare("PRAGMA user_version", version);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(version.get());
    }
    if (rc != SQLITE_ROW) {
        return unavailable(kindOfReadFailure(rc));
    }
    if (sqlite3_column_int(version.get(), 0) > SettingsStore::kSchemaVersion) {
        return unavailable(SettingsErrorKind::NewerVersion);
    }

    // The columns of the table, to find a name of the rowid that none hides.
    StatementHandle columns;
    rc = file.prepare("SELECT name FROM pragma_table_info(" + QByteArray("'") + kTableName + "')",
                      columns);
    if (rc != SQLITE_OK) {
        return unavailable(kindOfReadFailure(rc));
    }
    QSet<QString> present; // SQL names are case-insensitive
    while ((rc = sqlite3_step(columns.get())) == SQLITE_ROW) {
        present.insert(columnText(columns.get(), 0).toCaseFolded());
    }
    if (rc != SQLITE_DONE) {
        return unavailable(kindOfReadFailure(rc));
    }
    // Every field must be a column: SQLite would read a quoted name that
    // matches no column as a string.
    for (const RecordField& field : kRecordFields) {
        if (!present.contains(QString::fromLatin1(field.name).toCaseFolded())) {
            return unavailable(SettingsErrorKind::WrongSchema); // also: no table Vortan
        }
    }
    const char* rowid = nullptr;
    for (const char* name : std::array<const char*, 3>{"rowid", "oid", "_rowid_"}) {
        if (!present.contains(QString::fromLatin1(name))) {
            rowid = name;
            break;
        }
    }
    if (rowid == nullptr) {
        return unavailable(SettingsErrorKind::WrongSchema);
    }

    QByteArray sql = "SELECT ";
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        sql += (i == 0 ? "" : ", ") + quotedName(kRecordFields[i].name);
    }
    sql += " FROM " + quotedName(kTableName) + " ORDER BY " + rowid + " LIMIT 1";
    StatementHandle select;
    if (rc = file.prepare(sql, select); rc != SQLITE_OK) {
        return unavailable(kindOfReadFailure(rc));
    }
    rc = sqlite3_step(select.get());
    if (rc == SQLITE_DONE) {
        return {StoredRecordState::NoRecord, {}, SettingsErrorKind::None};
    }
    if (rc != SQLITE_ROW) {
        return unavailable(kindOfReadFailure(rc));
    }
    StoredRecord stored{StoredRecordState::Read, {}, SettingsErrorKind::None};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        stored.record[i] = columnText(select.get(), static_cast<int>(i));
    }
    return stored;
}

} // namespace settings
