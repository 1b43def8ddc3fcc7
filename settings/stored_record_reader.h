// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/record_fields.h"
#include "settings/settings_error.h"
#include "settings/settings_store.h"

#include <QString>
#include <chrono>

namespace settings {

enum class StoredRecordState {
    Read,        // the first record was read
    NoFile,      // there is no settings file
    NoRecord,    // the table holds no record
    Unavailable, // the file cannot be read: problem says what was found
};

struct StoredRecord {
    StoredRecordState state = StoredRecordState::Unavailable;
    Record record;                                       // Read: the stored texts
    SettingsErrorKind problem = SettingsErrorKind::None; // Unavailable: why
};

// Reads the settings record for a program that only looks: the last
// committed record, read from a private copy (CopyWithJournal), so that
// nothing beside the file is ever created or changed, a WAL-mode file in a
// read-only folder reads, and a crashed save reads as the record before it. The record is the row
// with the lowest rowid, found by a name of the rowid that no column of the table hides. Waits up
// to busyTimeout for another program's write lock.
StoredRecord
readStoredRecord(const QString& path,
                 std::chrono::milliseconds busyTimeout = SettingsStore::kDefaultBusyTimeout);

} // namespace settings
