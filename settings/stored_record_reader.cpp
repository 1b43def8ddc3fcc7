#include "settings/stored_record_reader.h"

#include "settings/settings_connection.h"

#include <QFileInfo>

namespace settings {

StoredRecord readStoredRecord(const QString& path, std::chrono::milliseconds busyTimeout) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return {StoredRecordState::NoFile, {}, SettingsErrorKind::None};
    }
    // The same checks and the same record as the window's start, on a
    // connection that cannot write.
    SettingsConnection file(path);
    std::optional<Record> record;
    SettingsError error = file.openReadOnly(busyTimeout);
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
