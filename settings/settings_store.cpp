#include "settings/settings_store.h"

#include "settings/record_statements.h"
#include "settings/settings_connection.h"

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

// Builds the complete file under a temporary name in the same folder, then
// links it into place, so that the settings file never exists half made and
// a file that appeared meanwhile (another instance) is never replaced.
CreateResult createFile(const QString& path, const Record& values) {
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) {
        return {CreateStatus::Failed,
                describedError(path, SettingsErrorKind::CannotCreate,
                               QStringLiteral("could not create the folder %1")
                                   .arg(QDir::toNativeSeparators(target.absolutePath())))};
    }
    QTemporaryFile staging(target.absoluteFilePath() + QStringLiteral(".XXXXXX"));
    if (!staging.open()) {
        return {CreateStatus::Failed,
                describedError(path, SettingsErrorKind::CannotCreate,
                               QStringLiteral("%1 (%2)").arg(QLatin1String(kCreating),
                                                             staging.errorString()))};
    }
    staging.close();

    auto asCreateFailure = [&](SettingsError error) {
        error.kind = SettingsErrorKind::CannotCreate;
        return CreateResult{CreateStatus::Failed, std::move(error)};
    };
    {
        SettingsConnection building(staging.fileName());
        if (auto error = building.open(SettingsStore::kDefaultBusyTimeout, kCreating);
            error.failed()) {
            return asCreateFailure(error);
        }
        const QByteArray schema = createTableStatement();
        const QByteArray version =
            "PRAGMA user_version = " + QByteArray::number(SettingsStore::kSchemaVersion);
        SettingsError error = building.exec("BEGIN IMMEDIATE", kCreating);
        if (!error.failed()) {
            error = building.exec(schema.constData(), kCreating);
        }
        if (!error.failed()) {
            error = building.insert(values, kCreating);
        }
        if (!error.failed()) {
            error = building.exec(version.constData(), kCreating);
        }
        if (!error.failed()) {
            error = building.exec("COMMIT", kCreating);
        }
        if (error.failed()) {
            building.rollback();
            return asCreateFailure(error);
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
        return {CreateStatus::Failed,
                describedError(
                    path, SettingsErrorKind::CannotCreate,
                    QStringLiteral("%1 (%2)").arg(QLatin1String(kCreating),
                                                  QString::fromStdString(renameError.message())))};
    }
    return {CreateStatus::Created, {}};
}

} // namespace

SettingsStore::SettingsStore() : SettingsStore(defaultFilePath()) {}

SettingsStore::SettingsStore(QString filePath, std::chrono::milliseconds busyTimeout)
    : filePath_(std::move(filePath)), busyTimeout_(busyTimeout) {}

QString SettingsStore::defaultFilePath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
           QLatin1String(kFileName);
}

LoadResult SettingsStore::load(const Record& firstStartRecord) const {
    if (!fileExists(filePath_)) {
        CreateResult created = createFile(filePath_, firstStartRecord);
        if (created.status == CreateStatus::Created) {
            return {LoadOutcome::Created, firstStartRecord, {}};
        }
        if (created.status == CreateStatus::Failed) {
            return {LoadOutcome::Unavailable, {}, std::move(created.error)};
        }
        // Another instance created it meanwhile: read theirs.
    }

    SettingsConnection connection(filePath_);
    if (auto error = connection.open(busyTimeout_, kReading); error.failed()) {
        return {LoadOutcome::Unavailable, {}, std::move(error)};
    }
    std::optional<Record> record;
    SettingsError error = connection.exec("BEGIN", kReading);
    if (!error.failed()) {
        error = connection.validate();
    }
    if (!error.failed()) {
        error = connection.readFirstRecord(record);
    }
    connection.rollback(); // ends the read transaction; nothing was written
    if (error.failed()) {
        return {LoadOutcome::Unavailable, {}, std::move(error)};
    }

    if (connection.isReadOnly()) {
        SettingsError readOnly = connection.problem(
            SettingsErrorKind::ReadOnly, QStringLiteral("the file cannot be written: changes "
                                                        "will not be saved"));
        if (!record) {
            return {LoadOutcome::Unavailable, {}, std::move(readOnly)};
        }
        return {LoadOutcome::ReadOnly, std::move(*record), std::move(readOnly)};
    }
    if (!record) {
        return {LoadOutcome::EmptyTable, {}, {}};
    }
    return {LoadOutcome::Loaded, std::move(*record), {}};
}

SettingsError SettingsStore::save(const Record& values, const ChangedFields& changed) const {
    if (!fileExists(filePath_)) {
        CreateResult created = createFile(filePath_, values);
        if (created.status != CreateStatus::AlreadyExists) {
            return std::move(created.error);
        }
    }

    SettingsConnection connection(filePath_);
    if (auto error = connection.open(busyTimeout_, kWriting); error.failed()) {
        return error;
    }
    if (connection.isReadOnly()) {
        return connection.problem(SettingsErrorKind::NoPermission,
                                  QStringLiteral("the file cannot be written"));
    }
    // Checked before the write lock is taken, and again under it, in case
    // another program changed the file in between.
    if (auto error = connection.validate(); error.failed()) {
        return error;
    }
    if (auto error = connection.exec("BEGIN IMMEDIATE", kWriting); error.failed()) {
        connection.rollback();
        return error;
    }
    std::optional<sqlite3_int64> rowid;
    SettingsError error = connection.validate();
    if (!error.failed()) {
        error = connection.firstRowid(rowid);
    }
    if (!error.failed()) {
        if (!rowid) {
            error = connection.insert(values, kWriting);
        } else if (changed.any()) {
            error = connection.update(*rowid, values, changed);
        }
    }
    if (!error.failed()) {
        error = connection.exec("COMMIT", kWriting);
    }
    if (error.failed()) {
        connection.rollback();
    }
    return error;
}

} // namespace settings
