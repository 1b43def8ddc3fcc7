// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/lathe_store.h"

#include "settings/lathe_file.h"
#include "settings/lathe_json.h"
#include "settings/settings_store.h"
#include "settings/staging_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <algorithm>
#include <filesystem>

namespace settings {
namespace {

constexpr const char* kFileName = "Lathes.db";
constexpr LatheStoreFault kNone = LatheStoreFault::None;

bool fileExists(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A full disk is said so; any other failure to make the file is CannotCreate.
LatheStoreFault creationFault(LatheStoreFault fault) {
    return fault == LatheStoreFault::DiskFull ? fault : LatheStoreFault::CannotCreate;
}

// Builds a new lathes file holding no profile under a staging name beside
// it, then links it into place: the file never exists half made, and one that
// another program made meanwhile is never replaced (None then too).
LatheStoreFault createEmptyFile(const QString& path, std::chrono::milliseconds busyTimeout) {
    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath())) {
        return LatheStoreFault::CannotCreate;
    }
    QTemporaryFile staging(stagingFilePattern(target.absoluteFilePath()));
    if (!staging.open()) {
        return LatheStoreFault::CannotCreate;
    }
    staging.close();
    {
        LatheFile building(staging.fileName());
        if (const LatheStoreFault fault = building.open(busyTimeout); fault != kNone) {
            return creationFault(fault);
        }
        LatheStoreFault fault = building.exec("BEGIN IMMEDIATE");
        if (fault == kNone) {
            fault = building.createSchema();
        }
        if (fault == kNone) {
            fault = building.exec("COMMIT");
        }
        if (fault != kNone) {
            building.rollback();
            return creationFault(fault);
        }
    }
    const std::filesystem::path from(QFile::encodeName(staging.fileName()).toStdString());
    const std::filesystem::path to(QFile::encodeName(target.absoluteFilePath()).toStdString());
    std::error_code linkError;
    std::filesystem::create_hard_link(from, to, linkError);
    if (!linkError || linkError == std::errc::file_exists || fileExists(path)) {
        return kNone;
    }
    // No hard links here: a rename could replace another's new file.
    return linkError == std::errc::no_space_on_device ? LatheStoreFault::DiskFull
                                                      : LatheStoreFault::CannotCreate;
}

std::vector<LatheProfile>::iterator named(std::vector<LatheProfile>& profiles,
                                          const QString& name) {
    return std::find_if(profiles.begin(), profiles.end(),
                        [&](const LatheProfile& p) { return p.name == name; });
}

void sortByName(std::vector<LatheProfile>& profiles) {
    std::sort(profiles.begin(), profiles.end(),
              [](const LatheProfile& x, const LatheProfile& y) { return x.name < y.name; });
}

} // namespace

LatheStore::LatheStore() : LatheStore(defaultFilePath()) {}

LatheStore::LatheStore(QString filePath, std::chrono::milliseconds busyTimeout)
    : filePath_(std::move(filePath)), busyTimeout_(busyTimeout) {}

QString LatheStore::defaultFilePath() {
    const QString record = SettingsStore::defaultFilePath();
    if (record.isEmpty()) {
        return {};
    }
    return QFileInfo(record).absolutePath() + QLatin1Char('/') + QLatin1String(kFileName);
}

LatheListing LatheStore::load() const {
    LatheListing listing;
    if (filePath_.isEmpty()) {
        listing.fault = LatheStoreFault::NoFolder;
        return listing;
    }
    if (!fileExists(filePath_)) {
        return listing;
    }
    LatheFile file(filePath_);
    if (const LatheStoreFault fault = file.open(busyTimeout_); fault != kNone) {
        listing.fault = fault;
        return listing;
    }
    listing.fault = file.exec("BEGIN");
    if (listing.fault == kNone) {
        listing.fault = file.readAll(listing.profiles);
    }
    file.rollback(); // ends the read; nothing was written
    if (listing.fault != kNone) {
        listing.profiles.clear();
    }
    return listing;
}

LatheStoreFault LatheStore::find(const QString& name, LatheProfile& profile) const {
    LatheListing listing = load();
    if (listing.fault != kNone) {
        return listing.fault;
    }
    const auto found = named(listing.profiles, name);
    if (found == listing.profiles.end()) {
        return LatheStoreFault::NoSuchProfile;
    }
    profile = std::move(*found);
    return kNone;
}

LatheStoreFault LatheStore::add(const LatheProfile& profile, bool replace) const {
    return write(replace ? Change::Replace : Change::Add, profile.name, &profile);
}

LatheStoreFault LatheStore::change(const QString& name, const LatheProfile& edited) const {
    return write(Change::Edit, name, &edited);
}

LatheStoreFault LatheStore::remove(const QString& name) const {
    return write(Change::Remove, name, nullptr);
}

LatheStoreFault LatheStore::write(Change kind, const QString& name,
                                  const LatheProfile* profile) const {
    if (filePath_.isEmpty()) {
        return LatheStoreFault::NoFolder;
    }
    if (profile && checkProfile(*profile).failed()) {
        return LatheStoreFault::InvalidProfile;
    }
    removeStaleStagingFiles(filePath_);
    if (!fileExists(filePath_)) {
        if (kind == Change::Edit || kind == Change::Remove) {
            return LatheStoreFault::NoSuchProfile;
        }
        if (const LatheStoreFault fault = createEmptyFile(filePath_, busyTimeout_);
            fault != kNone) {
            return fault;
        }
    }

    LatheFile file(filePath_);
    if (const LatheStoreFault fault = file.open(busyTimeout_); fault != kNone) {
        return fault;
    }
    if (file.isReadOnly()) {
        // Reported as what is wrong with the file when it does not read either.
        std::vector<LatheProfile> unused;
        file.exec("BEGIN");
        const LatheStoreFault fault = file.readAll(unused);
        file.rollback();
        return fault != kNone ? fault : LatheStoreFault::NoPermission;
    }
    if (const LatheStoreFault fault = file.exec("BEGIN IMMEDIATE"); fault != kNone) {
        file.rollback();
        return fault;
    }
    const auto fail = [&](LatheStoreFault fault) {
        file.rollback();
        return fault;
    };

    std::vector<LatheProfile> intended;
    if (const LatheStoreFault fault = file.readAll(intended); fault != kNone) {
        return fail(fault);
    }
    const auto existing = named(intended, name);
    const bool exists = existing != intended.end();
    LatheStoreFault fault = kNone;
    switch (kind) {
    case Change::Add:
    case Change::Replace:
        if (exists && kind == Change::Add) {
            return fail(LatheStoreFault::NameTaken);
        }
        fault = exists ? file.update(name, *profile) : file.insert(*profile);
        if (exists) {
            *existing = *profile;
        } else {
            intended.push_back(*profile);
        }
        break;
    case Change::Edit:
        if (!exists) {
            return fail(LatheStoreFault::NoSuchProfile);
        }
        if (profile->name != name && named(intended, profile->name) != intended.end()) {
            return fail(LatheStoreFault::NameTaken);
        }
        fault = file.update(name, *profile);
        *existing = *profile;
        break;
    case Change::Remove:
        if (!exists) {
            return fail(LatheStoreFault::NoSuchProfile);
        }
        fault = file.remove(name);
        intended.erase(existing);
        break;
    }
    if (fault != kNone) {
        return fail(fault);
    }

    // What the file holds now must be the set intended: a trigger or a rule
    // of a foreign table could have done something else.
    std::vector<LatheProfile> stored;
    if (const LatheStoreFault readBack = file.readAll(stored); readBack != kNone) {
        return fail(readBack);
    }
    sortByName(intended);
    if (stored != intended) {
        return fail(LatheStoreFault::NotWritten);
    }
    if (const LatheStoreFault commit = file.exec("COMMIT"); commit != kNone) {
        return fail(commit);
    }
    return kNone;
}

} // namespace settings
