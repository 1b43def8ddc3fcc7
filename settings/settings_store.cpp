// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include "settings/record_statements.h"
#include "settings/settings_connection.h"
#include "settings/staging_files.h"
#include "settings/stored_record_reader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <optional>

namespace settings {
namespace {

constexpr const char* kFileName = "Agearset.db";

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

enum class CreateStatus { Created, AlreadyExists, Failed };

struct CreateResult {
    CreateStatus status;
    SettingsError error;
};

// Builds the complete file under a staging name in the same folder, then
// links it into place, so that the settings file never exists half made and
// a file that appeared meanwhile (another instance) is never replaced.
CreateResult createFile(const QString& path, const Record& values) {
    const CreateResult failed{CreateStatus::Failed, {SettingsErrorKind::CannotCreate}};
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) {
        return failed;
    }
    QTemporaryFile staging(stagingFilePattern(target.absoluteFilePath()));
    if (!staging.open()) {
        return failed;
    }
    staging.close();
    {
        SettingsConnection building(staging.fileName());
        if (building.open(SettingsStore::kDefaultBusyTimeout).failed()) {
            return failed;
        }
        const QByteArray schema = createTableStatement();
        const QByteArray version =
            "PRAGMA user_version = " + QByteArray::number(SettingsStore::kSchemaVersion);
        SettingsError error = building.exec("BEGIN IMMEDIATE");
        if (!error.failed()) {
            error = building.exec(schema.constData());
        }
        if (!error.failed()) {
            error = building.insert(values);
        }
        if (!error.failed()) {
            error = building.exec(version.constData());
        }
        if (!error.failed()) {
            error = building.exec("COMMIT");
        }
        if (error.failed()) {
            building.rollback();
            if (error.kind == SettingsErrorKind::DiskFull) {
                return {CreateStatus::Failed, error};
            }
            return failed;
        }
    }

    const std::filesystem::path from(QFile::encodeName(staging.fileName()).toStdString());
    const std::filesystem::path to(QFile::encodeName(target.absoluteFilePath()).toStdString());
    std::error_code linkError;
    std::filesystem::create_hard_link(from, to, linkError);
    if (!linkError) {
        return {CreateStatus::Created, {}};
    }
    if (linkError == std::errc::file_exists || fileExists(path)) {
        return {CreateStatus::AlreadyExists, {}};
    }
    // A file system without hard links: move the file into place instead.
    std::error_code renameError;
    std::filesystem::rename(from, to, renameError);
    if (renameError) {
        return failed;
    }
    return {CreateStatus::Created, {}};
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultFilePath()) {}

SettingsStore::SettingsStore(QString filePath, std::chrono::milliseconds busyTimeout)
    : filePath_(std::move(filePath)), busyTimeout_(busyTimeout) {}

QString SettingsStore::defaultFilePath() {
    // Qt makes the folder from HOME; without it, the folder would lie under
    // the root folder ("//.local/share/..."), which is no one's own.
    if (qEnvironmentVariableIsEmpty("HOME")) {
        return {};
    }
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(kFileName);
}

LoadResult SettingsStore::load(const Record& firstStartRecord) const {
    if (std::optional<LoadResult> existing = loadExisting()) {
        return std::move(*existing);
    }
    CreateResult created = createFile(filePath_, firstStartRecord);
    if (created.status == CreateStatus::Created) {
        return {LoadOutcome::Created, firstStartRecord, {}};
    }
    if (created.status == CreateStatus::Failed) {
        return {LoadOutcome::Unavailable, {}, std::move(created.error)};
    }
    // Another instance created it meanwhile: read theirs.
    return loadFile();
}

std::optional<LoadResult> SettingsStore::loadExisting() const {
    if (filePath_.isEmpty()) {
        return LoadResult{LoadOutcome::Unavailable, {}, {SettingsErrorKind::NoFolder}};
    }
    removeStaleStagingFiles(filePath_);
    if (!fileExists(filePath_)) {
        return std::nullopt;
    }
    return loadFile();
}

LoadResult SettingsStore::loadFile() const {
    SettingsErrorKind blocker = SettingsErrorKind::None;
    {
        SettingsConnection connection(filePath_);
        if (auto error = connection.open(busyTimeout_); error.failed()) {
            return {LoadOutcome::Unavailable, {}, error};
        }
        blocker = connection.writeBlocker();
        if (blocker == SettingsErrorKind::None) {
            std::optional<Record> record;
            SettingsError error = connection.exec("BEGIN");
            if (!error.failed()) {
                error = connection.validate();
            }
            if (!error.failed()) {
                error = connection.readFirstRecord(record);
            }
            connection.rollback(); // ends the read transaction; nothing was written
            if (error.failed()) {
                return {LoadOutcome::Unavailable, {}, error};
            }
            if (!record) {
                return {LoadOutcome::EmptyTable, {}, {}};
            }
            return {LoadOutcome::Loaded, std::move(*record), {}};
        }
    }

    // A file that this program may not change is read from a private copy:
    // a WAL-mode file or a crashed save's journal in a read-only folder
    // reads as its last committed record, and nothing is made beside it.
    const StoredRecord stored = readStoredRecord(filePath_, busyTimeout_);
    switch (stored.state) {
    case StoredRecordState::Read:
        return {LoadOutcome::ReadOnly, stored.record, {blocker}};
    case StoredRecordState::NoRecord:
        return {LoadOutcome::Unavailable, {}, {blocker}};
    case StoredRecordState::NoFile:
        break;
    case StoredRecordState::Unavailable:
        return {LoadOutcome::Unavailable, {}, {stored.problem}};
    }
    return {LoadOutcome::Unavailable, {}, {SettingsErrorKind::IoFailure}}; // gone meanwhile
}

SettingsError SettingsStore::save(const Record& values, const ChangedFields& changed) const {
    if (filePath_.isEmpty()) {
        return {SettingsErrorKind::NoFolder};
    }
    if (!fileExists(filePath_)) {
        const CreateResult created = createFile(filePath_, values);
        if (created.status != CreateStatus::AlreadyExists) {
            return created.error;
        }
    }

    SettingsConnection connection(filePath_);
    if (auto error = connection.open(busyTimeout_); error.failed()) {
        return error;
    }
    if (const SettingsErrorKind blocker = connection.writeBlocker();
        blocker != SettingsErrorKind::None) {
        return {blocker};
    }
    // Checked before the write lock is taken, and again under it, in case
    // another program changed the file in between.
    if (auto error = connection.validate(); error.failed()) {
        return error;
    }
    if (auto error = connection.exec("BEGIN IMMEDIATE"); error.failed()) {
        connection.rollback();
        return error;
    }
    std::optional<sqlite3_int64> rowid;
    SettingsError error = connection.validate();
    if (!error.failed()) {
        error = connection.firstRowid(rowid);
    }
    ChangedFields written;
    if (!error.failed()) {
        if (!rowid) {
            error = connection.insert(values);
            rowid = connection.lastInsertRowid();
            written.set();
        } else if (changed.any()) {
            error = connection.update(*rowid, values, changed);
            written = changed;
        }
    }
    // What a trigger or a column type did after the write shows only in the
    // record itself.
    if (!error.failed() && written.any()) {
        error = connection.checkWritten(*rowid, values, written);
    }
    if (!error.failed()) {
        error = connection.exec("COMMIT");
    }
    if (error.failed()) {
        connection.rollback();
    }
    return error;
}

} // namespace settings
