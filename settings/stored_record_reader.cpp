// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/stored_record_reader.h"

#include "settings/private_copy.h"
#include "settings/settings_connection.h"

#include <QFileInfo>
#include <QTemporaryDir>

namespace settings {

StoredRecord readStoredRecord(const QString& path, std::chrono::milliseconds busyTimeout) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return {StoredRecordState::NoFile, {}, SettingsErrorKind::None};
    }
    // The same checks and the same record as the window's start, on a
    // private copy: a crashed save's journal is rolled back and a WAL-mode
    // file's log applied there, never beside the original.
    const QTemporaryDir folder;
    if (!folder.isValid()) {
        return {StoredRecordState::Unavailable, {}, SettingsErrorKind::IoFailure};
    }
    QString copy;
    SettingsError error = CopyWithJournal(path, folder.path(), busyTimeout, copy);
    SettingsConnection file(copy);
    std::optional<Record> record;
    if (!error.failed()) {
        error = file.open(busyTimeout);
    }
    if (!error.failed()) {
        error = file.validate();
    }
    if (!error.failed()) {
        error = file.readFirstRecord(record);
    }
    if (error.failed()) {
        return {StoredRecordState::Unavailable, {}, error.kind};
    }
    if (!record) {
        return {StoredRecordState::NoRecord, {}, SettingsErrorKind::None};
    }
    return {StoredRecordState::Read, *record, SettingsErrorKind::None};
}

} // namespace settings
