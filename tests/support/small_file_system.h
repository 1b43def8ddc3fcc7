// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTemporaryDir>

// A file system of its own for a test: a tmpfs of a few kilobytes mounted on
// a folder under the test's temporary folder, and unmounted when the object
// goes. Mounting needs root; without it, `problem()` says why nothing was
// mounted and the test skips (or fails under CI, SKIP_OR_FAIL).
class SmallFileSystem {
public:
    explicit SmallFileSystem(int kibibytes);
    ~SmallFileSystem();
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when the file system is mounted.
    const QString& problem() const { return problem_; }
    // The mounted folder.
    QString path() const;
    QString filePath(const QString& name) const;

    // Takes every byte that is left with a filler file, so that the next
    // write fails with "no space left on the device".
    void fill();
    // Gives the filler's space back.
    void release();
    // Mounts the file system again read-only (true), or writable again.
    bool remountReadOnly(bool readOnly);

private:
    QTemporaryDir base_;
    QString problem_;
    bool mounted_ = false;
};
