// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Settings files in the states that another program leaves them in, made
// through SQLite itself. Both fail the current test when the state could not
// be made.
namespace settings_states {

// Puts the file in WAL mode and commits `update` into its log only: the
// log and its index stay beside the file, as when another program still
// has it open, and the file itself holds the record from before.
void CommitIntoWalOnly(const QString& path, const char* update);

// Runs `update` in a save that writes into the file and then dies before it
// commits (a child process that ends at once): the file is left changed, with
// a hot journal beside it that holds the committed record.
void CrashDuringSave(const QString& path, const char* update);

} // namespace settings_states
