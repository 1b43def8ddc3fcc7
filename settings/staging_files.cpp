// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/staging_files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace settings {
namespace {

constexpr const char* kStagingMark = ".staging-";
constexpr int kStaleAfterSeconds = 60;

} // namespace

QString stagingFilePattern(const QString& path) {
    return path + QLatin1String(kStagingMark) + QStringLiteral("XXXXXX");
}

void removeStaleStagingFiles(const QString& path) {
    const QFileInfo settingsFile(path);
    const QRegularExpression staging(
        QLatin1Char('^') +
        QRegularExpression::escape(settingsFile.fileName() + QLatin1String(kStagingMark)) +
        QStringLiteral("[A-Za-z0-9]{6}(-journal)?$"));
    const QDateTime staleBefore = QDateTime::currentDateTime().addSecs(-kStaleAfterSeconds);
    const QDir folder = settingsFile.absoluteDir();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QFileInfo& entry : entries) {
        if (staging.match(entry.fileName()).hasMatch() && entry.lastModified() < staleBefore) {
            QFile::remove(entry.absoluteFilePath());
        }
    }
}

} // namespace settings
