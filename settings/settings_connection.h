#pragma once

#include "settings/record_fields.h"
#include "settings/settings_error.h"
#include "settings/sqlite_handle.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>

namespace settings {

// What was being done, for the detail of an error.
inline constexpr const char* kReading = "could not read the settings";
inline constexpr const char* kWriting = "could not save the settings";
inline constexpr const char* kCreating = "could not create the settings file";

// An error about the file at path, described as "path: what".
SettingsError describedError(const QString& path, SettingsErrorKind kind, const QString& what);

// One SQLite connection to a settings file, closed when it goes. Errors come
// back with their kind, the file's path and SQLite's own message.
class SettingsConnection {
public:
    explicit SettingsConnection(QString path) : path_(std::move(path)) {}

    // Opens a file that must already exist: never creates one. Shared, with
    // a wait of up to busyTimeout for another program's lock.
    SettingsError open(std::chrono::milliseconds busyTimeout, const char* doing);

    // Runs a fixed statement without parameters.
    SettingsError exec(const char* sql, const char* doing) const;
    // Ends the open transaction, if any, leaving the file as it was.
    void rollback() const;

    // True when changes could not be saved: the file, or its folder (needed
    // for the rollback journal), is not writable.
    bool isReadOnly() const;

    // Reads only: proves the file is an undamaged settings database of a
    // version this program knows, with table Vortan and all its fields.
    SettingsError validate() const;

    // The first record (lowest rowid), if the table holds one.
    SettingsError readFirstRecord(std::optional<Record>& record) const;
    SettingsError firstRowid(std::optional<sqlite3_int64>& rowid) const;
    SettingsError insert(const Record& values, const char* doing) const;
    // Sets the changed fields of the record at rowid.
    SettingsError update(sqlite3_int64 rowid, const Record& values,
                         const ChangedFields& changed) const;

    SettingsError problem(SettingsErrorKind kind, const QString& what) const {
        return describedError(path_, kind, what);
    }

private:
    SettingsError failure(int code, const char* doing) const;
    SettingsError prepare(const QByteArray& sql, StatementHandle& statement,
                          const char* doing) const;

    QString path_;
    DatabaseHandle db_;
};

} // namespace settings
