#pragma once

#include <QFile>
#include <QString>

#include <memory>

struct NewFile {
    std::unique_ptr<QFile> file; // open for writing; null if none could be made
    QString error;               // why not, when file is null
};

// Creates a new empty file in `folder` (made if missing) under the first free
// name of "stem.suffix", "stem (2).suffix", "stem (3).suffix", ... Each name is
// created exclusively, so an existing file is never opened, even by a race.
NewFile CreateNewFile(const QString& folder, const QString& stem, const QString& suffix);
