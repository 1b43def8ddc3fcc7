// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_fields.h"
#include "settings/settings_error.h"
#include "settings/sqlite_handle.h"

#include <QByteArray>
#include <QSet>
#include <QString>
#include <chrono>
#include <optional>

namespace settings {

// The names of every column of table Vortan on db, case-folded, hidden and
// generated ones included: any of them can take a name of the rowid.
SettingsError readColumnNames(sqlite3* db, QSet<QString>& names);

// The first of kRowidNames that no column takes; nullptr when columns take
// all three, and no statement can tell the records apart.
const char* unhiddenRowidName(const QSet<QString>& columns);

// One SQLite connection to a settings file, closed when it goes. Errors come
// back as their kind.
class SettingsConnection {
public:
    explicit SettingsConnection(QString path) : path_(std::move(path)) {}

    // Opens a file that must already exist: never creates one. Shared, with
    // a wait of up to busyTimeout for another program's lock.
    SettingsError open(std::chrono::milliseconds busyTimeout);

    // Runs a fixed statement without parameters.
    SettingsError exec(const char* sql) const;
    // Ends the open transaction, if any, leaving the file as it was.
    void rollback() const;

    // Why changes could not be saved: ReadOnly when the file may not be
    // written, FolderReadOnly when its folder (needed for the rollback
    // journal) may not; None when both may.
    SettingsErrorKind writeBlocker() const;

    // Reads only: proves the file is an undamaged settings database of a
    // version this program knows, with table Vortan and all its fields, and
    // finds a name of the rowid that no column hides. Comes before the
    // calls below.
    SettingsError validate();

    // The first record (lowest rowid), if the table holds one.
    SettingsError readFirstRecord(std::optional<Record>& record) const;
    SettingsError firstRowid(std::optional<sqlite3_int64>& rowid) const;
    // Each write must change exactly one record; one that changes none (a
    // rule of the table that ignores it) fails with NotWritten.
    SettingsError insert(const Record& values) const;
    // Sets the changed fields of the record at rowid.
    SettingsError update(sqlite3_int64 rowid, const Record& values,
                         const ChangedFields& changed) const;
    // The rowid of the record that the last insert made.
    sqlite3_int64 lastInsertRowid() const;
    // Reads the record back inside the write's transaction: the first record
    // must still be the one at rowid and hold every written field exactly as
    // values has it. A trigger that deleted or reverted the record, or a
    // column type that turned a text into a number ("1e3" into 1000), fails
    // with NotWritten.
    SettingsError checkWritten(sqlite3_int64 rowid, const Record& values,
                               const ChangedFields& written) const;

private:
    SettingsError openWith(int flags, std::chrono::milliseconds busyTimeout);
    SettingsError prepare(const QByteArray& sql, StatementHandle& statement) const;
    SettingsError stepOneChange(sqlite3_stmt* statement) const;

    QString path_;
    DatabaseHandle db_;
    const char* rowidName_ = nullptr; // set by validate
};

} // namespace settings
