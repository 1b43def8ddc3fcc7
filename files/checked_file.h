// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Whole files written so that a failure never costs what was there before.
// The bytes go to a new file beside the target; every write, the flush to
// the disk and the close are checked; only then does the new file take the
// target's name, in one step. On any failure the new file is removed, the
// target is left as it was, and the kind of failure comes back.
namespace files {

enum class WriteFailure {
    None,
    NoFolder,           // the folder does not exist (or a part of the path is no folder)
    NoPermission,       // the folder (or a file in the way) may not be written
    ReadOnlyFileSystem, // the folder lies on a file system mounted read-only
    DiskFull,           // no space left on the disk, or the user's quota is used up
    NameTaken,          // CreateNewFile: something already has that name
    IoError,            // the system failed to write (an input/output error)
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;

    bool failed() const { return failure != WriteFailure::None; }
};

// Puts bytes at path in place of whatever stands there. A symbolic link at
// path is itself replaced by the new file: its target is never opened. An
// older regular file keeps its permission bits.
WriteResult ReplaceFile(const QString& path, const QByteArray& bytes);

// Puts bytes at path only if nothing has that name, a dangling link
// included: NameTaken otherwise, and nothing there is touched.
WriteResult CreateNewFile(const QString& path, const QByteArray& bytes);

// The kind of failure of a system call that set errno to error.
WriteFailure FailureOfErrno(int error);

} // namespace files
