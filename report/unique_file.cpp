// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/unique_file.h"

#include "files/checked_file.h"

#include <QDir>

namespace {

// Past this many taken names the folder is assumed to be unusable.
constexpr int MaxNumber = 9999;

QString candidateName(const QString& stem, const QString& suffix, int number) {
    return number == 1 ? QStringLiteral("%1.%2").arg(stem, suffix)
                       : QStringLiteral("%1 (%2).%3").arg(stem).arg(number).arg(suffix);
}

} // namespace

NewFile SaveAsNewFile(const QString& folder, const QString& stem, const QString& suffix,
                      const QByteArray& bytes) {
    if (!QDir().mkpath(folder)) {
        return {NewFile::Failure::FolderNotMade, folder};
    }
    const QDir dir(folder);
    for (int number = 1; number <= MaxNumber; ++number) {
        const QString path = dir.filePath(candidateName(stem, suffix, number));
        switch (files::CreateNewFile(path, bytes).failure) {
        case files::WriteFailure::None:
            return {NewFile::Failure::None, path};
        case files::WriteFailure::NameTaken:
            continue;
        case files::WriteFailure::NoFolder:
        case files::WriteFailure::NoPermission:
        case files::WriteFailure::ReadOnlyFileSystem:
            return {NewFile::Failure::FileNotMade, path};
        case files::WriteFailure::DiskFull:
            return {NewFile::Failure::DiskFull, path};
        case files::WriteFailure::IoError:
            return {NewFile::Failure::NotWritten, path};
        }
    }
    return {NewFile::Failure::NoFreeName, folder};
}
