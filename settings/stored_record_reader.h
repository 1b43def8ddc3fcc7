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
    Unavailable, // the file cannot be read: error says why
};

struct StoredRecord {
    StoredRecordState state = StoredRecordState::Unavailable;
    Record record; // Read: the stored texts
    SettingsError error;
};

// Reads the settings record for a program that only looks: the file is opened
// read-only, shared, and nothing is ever created or written, not even a
// journal. Waits up to busyTimeout for another program's write lock.
StoredRecord
readStoredRecord(const QString& path,
                 std::chrono::milliseconds busyTimeout = SettingsStore::kDefaultBusyTimeout);

} // namespace settings
