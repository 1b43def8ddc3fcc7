// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace settings {

// What went wrong with the settings file. The window words the message for
// the user from the kind, in its own language.
enum class SettingsErrorKind {
    None,
    NoFolder,       // no user folder for the file: HOME is not set
    CannotCreate,   // first start: the folder or the new file could not be made
    NotADatabase,   // the file is not an SQLite database
    Damaged,        // an SQLite database whose contents are broken
    WrongSchema,    // no table Vortan, a field missing from it, or a foreign table layout
    NewerVersion,   // written by a newer version of the program
    NoPermission,   // the file (or its folder) may not be read or written
    ReadOnly,       // the settings were read, but the file may not be written
    FolderReadOnly, // the settings were read, but the file's folder may not be written
    Locked,         // in use by another program beyond the waiting time
    IoFailure,      // the system failed to read or write (an I/O error)
    DiskFull,       // no space was left on the disk for the change
    NotWritten,     // the file accepted the write but changed no record
};

struct SettingsError {
    SettingsErrorKind kind = SettingsErrorKind::None;

    bool failed() const { return kind != SettingsErrorKind::None; }
};

} // namespace settings
