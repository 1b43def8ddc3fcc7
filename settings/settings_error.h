#pragma once

#include <QString>

namespace settings {

// What went wrong with the settings file. The window words the message for
// the user from the kind; the detail (English, with the file's path) says
// what exactly was found, and the reason says the same without the path.
enum class SettingsErrorKind {
    None,
    CannotCreate, // first start: the folder or the new file could not be made
    NotADatabase, // the file is not an SQLite database
    Damaged,      // an SQLite database whose contents are broken
    WrongSchema,  // no table Vortan, or a field missing from it
    NewerVersion, // written by a newer version of the program
    NoPermission, // the file (or its folder) may not be read or written
    ReadOnly,     // the settings were read but changes cannot be saved
    Locked,       // in use by another program beyond the waiting time
    IoFailure,    // the system failed to read or write (disk full, I/O error)
};

struct SettingsError {
    SettingsErrorKind kind = SettingsErrorKind::None;
    QString detail; // "path: reason"
    QString reason;

    bool failed() const { return kind != SettingsErrorKind::None; }
};

} // namespace settings
