// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/preferences.h"

#include <QFileInfo>

namespace settings {
namespace {

// A file that is there but cannot be opened for reading counts as unreadable
// (QSettings would take it as empty and replace it at the first write).
bool fileCanBeRead(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() || (info.isFile() && info.isReadable());
}

} // namespace

Preferences::Preferences()
    : file_(std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                        QStringLiteral("Vortan"), QStringLiteral("Vortan"))) {
    readable_ = fileCanBeRead(file_->fileName()) && file_->status() == QSettings::NoError;
}

Preferences::Preferences(const QString& path)
    : file_(std::make_unique<QSettings>(path, QSettings::IniFormat)) {
    readable_ = fileCanBeRead(path) && file_->status() == QSettings::NoError;
}

Preferences::~Preferences() = default;

QString Preferences::filePath() const {
    return file_->fileName();
}

QVariant Preferences::value(const QString& key, const QVariant& fallback) const {
    if (!readable_) {
        return fallback;
    }
    return file_->value(key, fallback);
}

bool Preferences::flag(const QString& key, bool fallback) const {
    const QVariant stored = value(key, fallback);
    return stored.canConvert<bool>() ? stored.toBool() : fallback;
}

void Preferences::setValue(const QString& key, const QVariant& value) {
    if (!readable_) {
        return;
    }
    file_->setValue(key, value);
    file_->sync();
}

} // namespace settings
