// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One SQLite connection to a lathes file: the checks, the reading of every
// profile and the row statements, all with bound parameters. Used by
// LatheStore only.

#include "settings/lathe_profile.h"
#include "settings/lathe_store.h"
#include "settings/sqlite_handle.h"

#include <QString>
#include <chrono>
#include <vector>

namespace settings {

LatheStoreFault latheFaultOfSqliteCode(int code);

class LatheFile {
public:
    explicit LatheFile(QString path) : path_(std::move(path)) {}

    // Opens an existing file, never creating one; read-only when the file
    // cannot be written.
    LatheStoreFault open(std::chrono::milliseconds busyTimeout);
    bool isReadOnly() const;

    LatheStoreFault exec(const char* sql) const;
    void rollback() const;

    // Makes the table and marks the file as this program's (a new, empty file).
    LatheStoreFault createSchema() const;
    // The file is an undamaged lathes file of a version this program knows,
    // and every stored profile reads; then `profiles` holds them by name.
    LatheStoreFault readAll(std::vector<LatheProfile>& profiles) const;

    LatheStoreFault insert(const LatheProfile& profile) const;
    LatheStoreFault update(const QString& name, const LatheProfile& profile) const;
    LatheStoreFault remove(const QString& name) const;

private:
    LatheStoreFault prepare(const char* sql, StatementHandle& statement) const;
    LatheStoreFault stepOneChange(sqlite3_stmt* statement) const;

    QString path_;
    DatabaseHandle db_;
};

} // namespace settings
