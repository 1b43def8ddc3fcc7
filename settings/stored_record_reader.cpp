#include "settings/stored_record_reader.h"

#include "settings/record_statements.h"
#include "settings/settings_connection.h"
#include "settings/sqlite_handle.h"

#include <QFileInfo>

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
    case SQLITE_ERROR: // the statement is fixed: an error means a foreign table layout
        return SettingsErrorKind::WrongSchema;
    default:
        return SettingsErrorKind::IoFailure;
    }
}

StoredRecord unavailable(const QString& path, sqlite3* db, int code) {
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    return {StoredRecordState::Unavailable,
            {},
            describedError(path, kindOfReadFailure(code),
                           QStringLiteral("%1 (%2)").arg(QLatin1String(kReading),
                                                         QString::fromUtf8(message)))};
}

QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return QString::fromUtf8(text, sqlite3_column_bytes(statement, column));
}

} // namespace

StoredRecord readStoredRecord(const QString& path, std::chrono::milliseconds busyTimeout) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return {StoredRecordState::NoFile, {}, {}};
    }

    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const DatabaseHandle db(raw);
    if (opened != SQLITE_OK) {
        return unavailable(path, db.get(), opened);
    }
    sqlite3_extended_result_codes(db.get(), 1);
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout.count()));

    StatementHandle version;
    sqlite3_stmt* rawVersion = nullptr;
    int rc = sqlite3_prepare_v2(db.get(), "PRAGMA user_version", -1, &rawVersion, nullptr);
    version.reset(rawVersion);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(version.get());
    }
    if (rc != SQLITE_ROW) {
        return unavailable(path, db.get(), rc);
    }
    if (const int found = sqlite3_column_int(version.get(), 0);
        found > SettingsStore::kSchemaVersion) {
        return {StoredRecordState::Unavailable,
                {},
                describedError(path, SettingsErrorKind::NewerVersion,
                               QStringLiteral("written by a newer version (schema %1, this one "
                                              "reads %2)")
                                   .arg(found)
                                   .arg(SettingsStore::kSchemaVersion))};
    }

    // The first record as the window reads it: rowid, then the fields in order.
    const QByteArray sql = selectFirstStatement();
    sqlite3_stmt* rawSelect = nullptr;
    rc = sqlite3_prepare_v2(db.get(), sql.constData(), static_cast<int>(sql.size()), &rawSelect,
                            nullptr);
    const StatementHandle select(rawSelect);
    if (rc != SQLITE_OK) {
        return unavailable(path, db.get(), rc);
    }
    rc = sqlite3_step(select.get());
    if (rc == SQLITE_DONE) {
        return {StoredRecordState::NoRecord, {}, {}};
    }
    if (rc != SQLITE_ROW) {
        return unavailable(path, db.get(), rc);
    }
    StoredRecord stored{StoredRecordState::Read, {}, {}};
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        stored.record[i] = columnText(select.get(), static_cast<int>(i) + 1);
    }
    return stored;
}

} // namespace settings
