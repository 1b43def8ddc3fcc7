// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What went wrong with a lathe profile or the lathes file, as kinds: the
// window and the command line word them.

#include <QString>

namespace settings {

// Why a file was refused. The window and the command line word it, with the
// field's name.
enum class ProfileFaultKind {
    None,
    NotJson,       // not a JSON object
    OtherFormat,   // "format" is not "vortan-lathe"
    NewerVersion,  // "version" is above the one this program writes
    MissingField,  // the field is absent
    WrongType,     // a number, text, list or object where another is needed
    NotPositive,   // zero or below (or too large to hold) where a length or count is needed
    NotWhole,      // a fraction where a whole number is needed
    TooLarge,      // a dial's teeth or lines above kLargestDialNumber
    UnknownUnit,   // the lead screw's unit is neither "mm" nor "tpi"
    EmptyName,     // the name is empty or only blanks
    TooManyGears,  // more than 24 single gears
    TooManyCombos, // more than 4 combination pairs
};

struct ProfileFault {
    ProfileFaultKind kind = ProfileFaultKind::None;
    QString field; // as written in the file: "geometry.module", "gears[3]", "combos[1][0]"

    bool failed() const { return kind != ProfileFaultKind::None; }
    bool operator==(const ProfileFault&) const = default;
};

// What went wrong with the lathes file or with a change of a profile.
enum class LatheStoreFault {
    None,
    NoFolder,       // no user folder: HOME is not set
    CannotCreate,   // the folder or the new file could not be made
    NotADatabase,   // not an SQLite database
    Damaged,        // a broken database, or a stored profile that does not read
    Foreign,        // another program's database, or a foreign table layout
    NewerVersion,   // written by a newer version of the program
    NoPermission,   // the file or its folder may not be read or written
    Locked,         // in use by another program beyond the waiting time
    IoFailure,      // the system failed to read or write (an I/O error)
    DiskFull,       // no space was left on the disk for the change
    NotWritten,     // the file did not keep what was written
    NameTaken,      // another profile has that name
    NoSuchProfile,  // no profile has that name
    InvalidProfile, // the profile breaks a rule of the file format (checkProfile)
};

} // namespace settings
