// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_fields.h"
#include "settings/settings_error.h"

#include <QString>
#include <chrono>
#include <optional>

namespace settings {

enum class LoadOutcome {
    Loaded,      // the first record was read
    Created,     // there was no file: it was made holding the record given
    EmptyTable,  // the table holds no record yet
    ReadOnly,    // the first record was read, but the file cannot be written
    Unavailable, // the file cannot be used: it is left exactly as it is
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Unavailable;
    Record record; // Loaded, ReadOnly: the stored texts; Created: the texts written
    SettingsError error;
};

// The SQLite file that holds the settings record: table Vortan, one TEXT
// column per field, the record being the row with the lowest rowid.
//
// Each call opens its own connection, shared with other programs, and closes
// it before returning; nothing is held open between start-up and closing.
// A file that fails any check (not a database, damaged, wrong schema, newer
// version, no permission) is never written to.
class SettingsStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

    // Agearset.db in the user's application data folder.
    SettingsStore();
    // An empty filePath stands for no folder at all: nothing is read or
    // saved, and both calls fail with NoFolder.
    explicit SettingsStore(QString filePath,
                           std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

    // Empty when HOME is not set: the user has no folder for it then.
    static QString defaultFilePath();
    const QString& filePath() const { return filePath_; }

    // Reads the first record. Without a file, creates it (and its folder)
    // holding firstStartRecord; the new file appears complete or not at all.
    // First removes the stale staging files of a start that was killed
    // while it created the file.
    LoadResult load(const Record& firstStartRecord) const;

    // The same as load where the file exists; without a file, creates
    // nothing and returns nothing, so that load may create it later.
    std::optional<LoadResult> loadExisting() const;

    // In one transaction: updates only the changed fields of the first
    // record, or inserts all of values when the table has no record (or
    // creates the file again if it has gone). Waits up to the busy timeout
    // for another program's lock, then fails with Locked. The record is read
    // back before the commit: a write that changed no record, or after which
    // the record does not hold exactly the texts written (a trigger, a column
    // type that converts them), fails with NotWritten and leaves the file as
    // it was.
    SettingsError save(const Record& values, const ChangedFields& changed) const;

private:
    // Reads the first record of the file at filePath_, which exists.
    LoadResult loadFile() const;

    QString filePath_;
    std::chrono::milliseconds busyTimeout_;
};

} // namespace settings
