#pragma once

#include <QFile>
#include <QString>

#include <memory>

struct NewFile {
    enum class Failure {
        None,
        FolderNotMade, // `path`: the folder
        FileNotMade,   // `path`: the first free name, which the folder refused
        NoFreeName,    // `path`: the folder, whose names are all taken
    };
    std::unique_ptr<QFile> file; // open for writing; null if none could be made
    Failure failure = Failure::None;
    QString path;
};

// Creates a new empty file in `folder` (made if missing) under the first free
// name of "stem.suffix", "stem (2).suffix", "stem (3).suffix", ... Each name is
// created exclusively, so an existing file is never opened, even by a race.
NewFile CreateNewFile(const QString& folder, const QString& stem, const QString& suffix);
