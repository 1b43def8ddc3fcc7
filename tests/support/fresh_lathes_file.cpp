// SPDX-License-Identifier: GPL-3.0-or-later
#include "fresh_lathes_file.h"

#include "settings/lathe_store.h"
#include "settings/preferences.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

FreshLathesFile::FreshLathesFile() : path_(settings::LatheStore::defaultFilePath()) {
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QFile::remove(path_);
}

FreshLathesFile::~FreshLathesFile() {
    QFile::remove(path_);
    settings::Preferences().setValue(settings::preference::ChartLathe, QString());
}
