// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/checked_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {
namespace {

constexpr int kNameAttempts = 100;

WriteResult failedWith(int error) {
    return {FailureOfErrno(error)};
}

// A file beside the target that no one else uses, holding the bytes, written
// to the disk and closed; every step checked. Made with the permission bits
// that a new file gets from the user's umask, or with `mode` when given.
WriteResult stage(const QString& target, const QByteArray& bytes, const mode_t* mode,
                  QByteArray& staged) {
    const QFileInfo info(target);
    const QString pattern =
        info.absolutePath() + QStringLiteral("/.") + info.fileName() + QStringLiteral(".%1.part");
    int fd = -1;
    for (int attempt = 0; attempt < kNameAttempts && fd < 0; ++attempt) {
        const QString suffix = QString::number(QRandomGenerator::global()->generate(), 36);
        staged = QFile::encodeName(pattern.arg(suffix));
        fd = ::open(staged.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd < 0 && errno != EEXIST) {
            return failedWith(errno);
        }
    }
    if (fd < 0) {
        return {WriteFailure::IoError};
    }

    int error = 0;
    if (mode && ::fchmod(fd, *mode) != 0) {
        error = errno;
    }
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (error == 0 && left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno != EINTR) {
                error = errno;
            }
            continue;
        }
        next += written;
        left -= written;
    }
    // Space that the file system promised but did not yet give shows here.
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0 && errno != EINTR) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(staged.constData());
        return failedWith(error);
    }
    return {};
}

// The new name lasts once the folder's entry is on the disk too. The file
// is already in place: a failure here changes nothing that could be undone.
void syncFolder(const QString& target) {
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

WriteFailure FailureOfErrno(int error) {
    switch (error) {
    case 0:
        return WriteFailure::None;
    case ENOENT:
    case ENOTDIR:
        return WriteFailure::NoFolder;
    case EACCES:
    case EPERM:
        return WriteFailure::NoPermission;
    case EROFS:
        return WriteFailure::ReadOnlyFileSystem;
    case ENOSPC:
    case EDQUOT:
        return WriteFailure::DiskFull;
    case EEXIST:
    case EISDIR:
    case ENOTEMPTY:
        return WriteFailure::NameTaken;
    default:
        return WriteFailure::IoError;
    }
}

WriteResult ReplaceFile(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool keepMode = ::lstat(target.constData(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = old.st_mode & 07777;
    QByteArray staged;
    if (const WriteResult result = stage(path, bytes, keepMode ? &mode : nullptr, staged);
        result.failed()) {
        return result;
    }
    // rename puts the new file in place of the name itself: a link standing
    // there goes, and whatever it pointed to stays as it was.
    if (std::rename(staged.constData(), target.constData()) != 0) {
        const int error = errno;
        ::unlink(staged.constData());
        return failedWith(error);
    }
    syncFolder(path);
    return {};
}

WriteResult CreateNewFile(const QString& path, const QByteArray& bytes) {
    const QByteArray target = QFile::encodeName(path);
    QByteArray staged;
    if (const WriteResult result = stage(path, bytes, nullptr, staged); result.failed()) {
        return result;
    }
    int error = 0;
    if (::renameat2(AT_FDCWD, staged.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) !=
        0) {
        error = errno;
        if (error == EINVAL || error == ENOSYS) {
            // A file system that cannot rename without replacing: a hard
            // link refuses a taken name just as well.
            error = ::link(staged.constData(), target.constData()) == 0 ? 0 : errno;
            ::unlink(staged.constData());
        } else {
            ::unlink(staged.constData());
        }
    }
    if (error != 0) {
        return failedWith(error);
    }
    syncFolder(path);
    return {};
}

} // namespace files
