// SPDX-License-Identifier: GPL-3.0-or-later
#include "small_file_system.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr const char* kFiller = ".filler";

QByteArray mountOptions(int kibibytes) {
    return "size=" + QByteArray::number(kibibytes) + "k,mode=0755";
}

} // namespace

SmallFileSystem::SmallFileSystem(int kibibytes) {
    if (!base_.isValid()) {
        problem_ = QStringLiteral("no temporary folder");
        return;
    }
    if (::geteuid() != 0) {
        problem_ = QStringLiteral("a small file system can be mounted by root only");
        return;
    }
    QDir().mkpath(path());
    const QByteArray where = QFile::encodeName(path());
    const QByteArray options = mountOptions(kibibytes);
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, options.constData()) != 0) {
        problem_ = QStringLiteral("tmpfs could not be mounted: ") +
                   QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    mounted_ = true;
}

SmallFileSystem::~SmallFileSystem() {
    if (mounted_) {
        const QByteArray where = QFile::encodeName(path());
        // Lazily, so that a file a failed test left open cannot keep it.
        ::umount2(where.constData(), MNT_DETACH);
    }
}

QString SmallFileSystem::path() const {
    return base_.filePath(QStringLiteral("small"));
}

QString SmallFileSystem::filePath(const QString& name) const {
    return QDir(path()).filePath(name);
}

void SmallFileSystem::fill() {
    const QByteArray filler = QFile::encodeName(filePath(QLatin1String(kFiller)));
    const int fd = ::open(filler.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        return;
    }
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    // The last partial page, byte by byte.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

void SmallFileSystem::release() {
    QFile::remove(filePath(QLatin1String(kFiller)));
}

bool SmallFileSystem::remountReadOnly(bool readOnly) {
    const QByteArray where = QFile::encodeName(path());
    unsigned long flags = MS_REMOUNT;
    if (readOnly) {
        flags |= MS_RDONLY;
    }
    return ::mount("tmpfs", where.constData(), "tmpfs", flags, nullptr) == 0;
}
