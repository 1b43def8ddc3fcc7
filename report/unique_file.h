// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

struct NewFile {
    enum class Failure {
        None,
        FolderNotMade, // `path`: the folder
        FileNotMade,   // `path`: the first free name, which the folder refused
        NoFreeName,    // `path`: the folder, whose names are all taken
        NotWritten,    // `path`: the first free name; the bytes could not be written there
        DiskFull,      // `path`: the first free name; the disk had no room for the bytes
    };
    Failure failure = Failure::None;
    QString path; // the new file when saved
};

// Saves bytes as a new file in `folder` (made if missing) under the first free
// name of "stem.suffix", "stem (2).suffix", "stem (3).suffix", ... The file
// appears whole or not at all, and only under a name that nothing had: an
// existing file is never opened, even by a race.
NewFile SaveAsNewFile(const QString& folder, const QString& stem, const QString& suffix,
                      const QByteArray& bytes);
