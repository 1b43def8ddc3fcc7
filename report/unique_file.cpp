#include "report/unique_file.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Past this many taken names the folder is assumed to be unusable.
constexpr int MaxNumber = 9999;

QString candidateName(const QString& stem, const QString& suffix, int number) {
    return number == 1 ? QStringLiteral("%1.%2").arg(stem, suffix)
                       : QStringLiteral("%1 (%2).%3").arg(stem).arg(number).arg(suffix);
}

// A name is taken by anything that stands there, a dangling link included.
bool taken(const QString& path) {
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

NewFile CreateNewFile(const QString& folder, const QString& stem, const QString& suffix) {
    if (!QDir().mkpath(folder)) {
        return {nullptr, NewFile::Failure::FolderNotMade, folder};
    }
    const QDir dir(folder);
    for (int number = 1; number <= MaxNumber; ++number) {
        auto file = std::make_unique<QFile>(dir.filePath(candidateName(stem, suffix, number)));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            return {std::move(file), NewFile::Failure::None, QString()};
        }
        if (!taken(file->fileName())) {
            // Not taken, yet it cannot be made: the folder refuses new files.
            return {nullptr, NewFile::Failure::FileNotMade, file->fileName()};
        }
    }
    return {nullptr, NewFile::Failure::NoFreeName, folder};
}
