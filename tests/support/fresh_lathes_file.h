// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The user's lathes file for one test: gone when the object is made (its
// folder made, so that a test can write it), and gone again, with the lathe
// the chart remembered, when the object goes. Each test then starts as on a
// first run, whatever the test before it stored.
class FreshLathesFile {
public:
    FreshLathesFile();
    ~FreshLathesFile();
    FreshLathesFile(const FreshLathesFile&) = delete;
    FreshLathesFile& operator=(const FreshLathesFile&) = delete;

    // The file's path (Lathes.db beside the settings file).
    const QString& path() const { return path_; }

private:
    QString path_;
};
