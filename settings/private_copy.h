// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/settings_error.h"

#include <QString>
#include <chrono>

namespace settings {

// Copies the settings file at path, with the journal or write-ahead log that
// SQLite keeps beside it, into folder, under the same name. While it copies
// it holds the read locks that SQLite's own readers take, so that no writer
// commits and no checkpoint runs in between: opened there, the copy holds
// the last committed record, a crashed save rolled back and a WAL-mode file's
// log applied. Beside the original, nothing is created or changed. Waits up
// to busyTimeout for a writer's lock, then fails with Locked.
SettingsError CopyWithJournal(const QString& path, const QString& folder,
                              std::chrono::milliseconds busyTimeout, QString& copy);

} // namespace settings
