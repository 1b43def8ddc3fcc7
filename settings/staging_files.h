// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace settings {

// A new settings file is built under a staging name beside it, then put in
// place: "Agearset.db.staging-" and six random letters or digits, and SQLite
// names its journal after it. No one else's file is called so.

// The QTemporaryFile pattern of a staging file for the settings file at path.
QString stagingFilePattern(const QString& path);

// Removes the staging files (and their journals) that a program killed while
// building the file left beside the settings file at path. Only ones older
// than a minute: building takes milliseconds, so a newer one may belong to
// another instance starting right now. Anything else in the folder is left
// alone, and a file that cannot be removed stays.
void removeStaleStagingFiles(const QString& path);

} // namespace settings
