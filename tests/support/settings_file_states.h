// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct sqlite3;

// Settings and lathes files in the states that another program leaves them
// in, made through SQLite itself. Each fails the current test when the state
// could not be made.
namespace settings_states {

// Runs statements on the file through a connection of its own, as another
// program does.
void RunSql(const QString& path, const char* sql);

// Another program's write lock on the file (BEGIN EXCLUSIVE) while the object
// lives; `held()` says whether it was taken.
class ExclusiveLock {
public:
    explicit ExclusiveLock(const QString& path);
    ~ExclusiveLock();
    ExclusiveLock(const ExclusiveLock&) = delete;
    ExclusiveLock& operator=(const ExclusiveLock&) = delete;

    bool held() const { return held_; }

private:
    sqlite3* db_ = nullptr;
    bool held_ = false;
};

// Writes over the file 4096 bytes ('x') that are no SQLite database.
void WriteNoDatabase(const QString& path);

// Fills a lathes file with forty large profiles, then writes over the middle
// of its fourth page: a file that opens but whose pages are damaged.
void DamageLathesPages(const QString& path);

// Puts the file in WAL mode and commits `update` into its log only: the
// log and its index stay beside the file, as when another program still
// has it open, and the file itself holds the record from before.
void CommitIntoWalOnly(const QString& path, const char* update);

// Runs `update` in a save that writes into the file and then dies before it
// commits (a child process that ends at once): the file is left changed, with
// a hot journal beside it that holds the committed record.
void CrashDuringSave(const QString& path, const char* update);

} // namespace settings_states
