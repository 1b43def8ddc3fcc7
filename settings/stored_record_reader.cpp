#include "settings/stored_record_reader.h"

#include "settings/record_statements.h"
#include "settings/settings_connection.h"
#include "settings/sqlite_handle.h"

#include <QByteArray>
#include <QFileInfo>
#include <QSet>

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

    sqlite3* db() const { return db_.get(); }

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
    QSet<QString> present;
    if (const SettingsError error = readColumnNames(file.db(), present); error.failed()) {
        return unavailable(error.kind);
    }
    // Every field must be a column: SQLite would read a quoted name that
    // matches no column as a string.
    for (const RecordField& field : kRecordFields) {
        if (!present.contains(QString::fromLatin1(field.name).toCaseFolded())) {
            return unavailable(SettingsErrorKind::WrongSchema); // also: no table Vortan
        }
    }
    const char* rowid = unhiddenRowidName(present);
    if (rowid == nullptr) {
        return unavailable(SettingsErrorKind::WrongSchema);
    }

    StatementHandle select;
    if (rc = file.prepare(selectFirstStatement(rowid), select); rc != SQLITE_OK) {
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
