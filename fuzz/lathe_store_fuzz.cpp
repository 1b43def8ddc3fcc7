// SPDX-License-Identifier: GPL-3.0-or-later
// The reading of a lathes file on any bytes: no crash, no sanitizer report;
// a file is listed whole (every profile keeps the rules) or reported with no
// profile, and a file that is reported is never written by a change.
#include "settings/lathe_json.h"
#include "settings/lathe_store.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

namespace {

// In memory where the system has a folder for it: a run writes the file.
QString filePath() {
    static const QString path =
        (QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                   : QDir::tempPath()) +
        QStringLiteral("/vortan-fuzz-%1/Lathes.db").arg(static_cast<long long>(::getpid()));
    return path;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile::remove(path);
    QFile::remove(path + QStringLiteral("-journal"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::abort();
    }
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    QDir().mkpath(filePath().section(QLatin1Char('/'), 0, -2));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = filePath();
    writeFile(path, bytes);
    const settings::LatheStore store(path, std::chrono::milliseconds(0));
    const settings::LatheListing listing = store.load();
    if (listing.fault != settings::LatheStoreFault::None) {
        if (!listing.profiles.empty()) {
            std::abort(); // profiles of a file that was reported
        }
        settings::LatheProfile profile;
        profile.name = QStringLiteral("fuzz");
        if (store.add(profile) == settings::LatheStoreFault::None || readFile(path) != bytes) {
            std::abort(); // a reported file was written
        }
        return 0;
    }
    for (const settings::LatheProfile& profile : listing.profiles) {
        if (settings::checkProfile(profile).failed()) {
            std::abort(); // a stored profile listed that breaks a rule
        }
    }
    return 0;
}
