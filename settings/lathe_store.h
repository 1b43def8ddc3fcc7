// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lathe profiles: their own SQLite file, Lathes.db, beside the settings
// record. Table Lathes holds one row per profile, its name and its JSON file
// (lathe_json.h), so that a stored profile and an imported one pass the same
// reading. The file carries this program's application id and a version.
//
// Every change is one transaction on the file as it stands, under its write
// lock: two programs editing different profiles keep both edits, and a
// program killed during a change leaves the old set or the new one. Before
// committing, the whole set is read back and compared with the one intended;
// any difference rolls back. A file that fails any check (not a database,
// damaged, foreign, newer, a profile that does not read) is reported and
// never written to.

#include "settings/lathe_faults.h"
#include "settings/lathe_profile.h"

#include <QString>
#include <chrono>
#include <vector>

namespace settings {

struct LatheListing {
    std::vector<LatheProfile> profiles; // by name
    LatheStoreFault fault = LatheStoreFault::None;
};

class LatheStore {
public:
    static constexpr int kSchemaVersion = 1;
    static constexpr int kApplicationId = 0x56544c41; // "VTLA"
    static constexpr std::chrono::milliseconds kDefaultBusyTimeout{2000};

    // Lathes.db beside the settings record.
    LatheStore();
    // An empty filePath stands for no folder: every call fails with NoFolder.
    explicit LatheStore(QString filePath,
                        std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

    // Empty when HOME is not set.
    static QString defaultFilePath();
    const QString& filePath() const { return filePath_; }

    // Every profile. Without a file: none, and no file is made.
    LatheListing load() const;
    // Finds one profile by its exact name; NoSuchProfile when none has it.
    LatheStoreFault find(const QString& name, LatheProfile& profile) const;

    // Adds a profile; one of the same name is replaced when `replace`, else
    // NameTaken. Makes the file (and its folder) when there is none; the new
    // file appears complete or not at all.
    LatheStoreFault add(const LatheProfile& profile, bool replace = false) const;
    // Puts `edited` in place of the profile called `name` (a new name renames it).
    LatheStoreFault change(const QString& name, const LatheProfile& edited) const;
    LatheStoreFault remove(const QString& name) const;

private:
    enum class Change { Add, Replace, Edit, Remove };
    LatheStoreFault write(Change kind, const QString& name, const LatheProfile* profile) const;

    QString filePath_;
    std::chrono::milliseconds busyTimeout_;
};

} // namespace settings
