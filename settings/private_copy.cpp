// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/private_copy.h"

#include "files/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <array>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace settings {
namespace {

// Where SQLite's unix locks lie: the shared range of the database file,
// which every reader holds and a committing writer must have alone, and the
// write and checkpoint bytes of a WAL-mode file's shared-memory index.
constexpr off_t kSharedFirst = 0x40000000 + 2;
constexpr off_t kSharedSize = 510;
constexpr off_t kWalWriteLock = 120;
constexpr off_t kWalLockCount = 2; // the write and the checkpoint lock
constexpr std::chrono::milliseconds kRetryEvery{10};

SettingsErrorKind kindOfErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
        return SettingsErrorKind::NoPermission;
    default:
        return SettingsErrorKind::IoFailure;
    }
}

// A file descriptor closed when it goes; closing it ends this process's
// locks on that file.
class OpenFile {
public:
    OpenFile() = default;
    explicit OpenFile(const QString& path)
        : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC)) {}
    ~OpenFile() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    OpenFile(OpenFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    OpenFile& operator=(OpenFile&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }

    bool isOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }

private:
    int fd_ = -1;
};

// Takes a read lock on the range, waiting for a writer's lock to go. The
// lock belongs to the open file, not to the process, so that it meets the
// locks of SQLite's connections in this process too.
SettingsError readLock(const OpenFile& file, off_t start, off_t length,
                       std::chrono::milliseconds busyTimeout) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = start;
    lock.l_len = length;
    std::chrono::milliseconds waited{0};
    while (::fcntl(file.fd(), F_OFD_SETLK, &lock) != 0) {
        if (errno != EACCES && errno != EAGAIN && errno != EINTR) {
            return {SettingsErrorKind::IoFailure};
        }
        if (waited >= busyTimeout) {
            return {SettingsErrorKind::Locked};
        }
        QThread::msleep(static_cast<unsigned long>(kRetryEvery.count()));
        waited += kRetryEvery;
    }
    return {};
}

SettingsError readAll(const OpenFile& file, QByteArray& bytes) {
    bytes.clear();
    std::array<char, 65536> block{};
    for (off_t offset = 0;;) {
        const ssize_t got = ::pread(file.fd(), block.data(), block.size(), offset);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return {kindOfErrno(errno)};
        }
        if (got == 0) {
            return {};
        }
        bytes.append(block.data(), got);
        offset += got;
    }
}

SettingsError writeCopy(const QString& path, const QByteArray& bytes) {
    return files::ReplaceFile(path, bytes).failed() ? SettingsError{SettingsErrorKind::IoFailure}
                                                    : SettingsError{};
}

// Copies a file beside the database that SQLite reads with it, if it is there.
SettingsError copyCompanion(const QString& original, const QString& copy) {
    OpenFile file(original);
    if (!file.isOpen()) {
        return errno == ENOENT ? SettingsError{} : SettingsError{kindOfErrno(errno)};
    }
    QByteArray bytes;
    if (auto error = readAll(file, bytes); error.failed()) {
        return error;
    }
    return writeCopy(copy, bytes);
}

bool isWalMode(const QByteArray& header) {
    // Bytes 18 and 19 of the header, the file format's write and read
    // versions, are 2 for a file in WAL mode.
    return header.size() >= 20 && header[18] == 2 && header[19] == 2;
}

} // namespace

SettingsError CopyWithJournal(const QString& path, const QString& folder,
                              std::chrono::milliseconds busyTimeout, QString& copy) {
    // SQLite names the journal after the file itself, not after a link to it.
    const QFileInfo info(path);
    const QString original =
        info.canonicalFilePath().isEmpty() ? info.absoluteFilePath() : info.canonicalFilePath();
    copy = QDir(folder).filePath(info.fileName());

    OpenFile database(original);
    if (!database.isOpen()) {
        return {kindOfErrno(errno)};
    }
    if (auto error = readLock(database, kSharedFirst, kSharedSize, busyTimeout); error.failed()) {
        return error;
    }
    QByteArray bytes;
    if (auto error = readAll(database, bytes); error.failed()) {
        return error;
    }
    OpenFile index;
    if (isWalMode(bytes)) {
        index = OpenFile(original + QStringLiteral("-shm"));
        if (index.isOpen()) {
            if (auto error = readLock(index, kWalWriteLock, kWalLockCount, busyTimeout);
                error.failed()) {
                return error;
            }
            // What a checkpoint wrote before the lock was taken.
            if (auto error = readAll(database, bytes); error.failed()) {
                return error;
            }
        }
    }
    if (auto error = writeCopy(copy, bytes); error.failed()) {
        return error;
    }
    for (const char* companion : {"-journal", "-wal"}) {
        const QString suffix = QLatin1String(companion);
        if (auto error = copyCompanion(original + suffix, copy + suffix); error.failed()) {
            return error;
        }
    }
    return {};
}

} // namespace settings
