// SPDX-License-Identifier: GPL-3.0-or-later
// A program killed during a change of the lathes file, at each of its write
// steps in turn: the file then holds the old set of profiles or the new one.
#include "settings/lathe_store.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <csignal>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using settings::LatheProfile;
using settings::LatheStore;
using settings::LatheStoreFault;

// An SQLite file system that passes everything on to the ordinary one and
// kills its own process at the chosen write step (a write, truncation, sync
// or deletion of the file or its journal), before doing it.
int gKillAtStep = 0;
int gSteps = 0;
sqlite3_vfs* gReal = nullptr;

void step() {
    if (++gSteps == gKillAtStep) {
        ::raise(SIGKILL);
    }
}

struct KillFile {
    sqlite3_file base;
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

KillFile* of(sqlite3_file* f) {
    return reinterpret_cast<KillFile*>(f);
}

int kClose(sqlite3_file* f) {
    return of(f)->real()->pMethods->xClose(of(f)->real());
}
int kRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o) {
    return of(f)->real()->pMethods->xRead(of(f)->real(), b, n, o);
}
int kWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) {
    step();
    return of(f)->real()->pMethods->xWrite(of(f)->real(), b, n, o);
}
int kTruncate(sqlite3_file* f, sqlite3_int64 size) {
    step();
    return of(f)->real()->pMethods->xTruncate(of(f)->real(), size);
}
int kSync(sqlite3_file* f, int flags) {
    step();
    return of(f)->real()->pMethods->xSync(of(f)->real(), flags);
}
int kFileSize(sqlite3_file* f, sqlite3_int64* size) {
    return of(f)->real()->pMethods->xFileSize(of(f)->real(), size);
}
int kLock(sqlite3_file* f, int l) {
    return of(f)->real()->pMethods->xLock(of(f)->real(), l);
}
int kUnlock(sqlite3_file* f, int l) {
    return of(f)->real()->pMethods->xUnlock(of(f)->real(), l);
}
int kCheckReserved(sqlite3_file* f, int* out) {
    return of(f)->real()->pMethods->xCheckReservedLock(of(f)->real(), out);
}
int kFileControl(sqlite3_file* f, int op, void* arg) {
    return of(f)->real()->pMethods->xFileControl(of(f)->real(), op, arg);
}
int kSectorSize(sqlite3_file* f) {
    return of(f)->real()->pMethods->xSectorSize(of(f)->real());
}
int kDeviceCharacteristics(sqlite3_file* f) {
    return of(f)->real()->pMethods->xDeviceCharacteristics(of(f)->real());
}

const sqlite3_io_methods kKillMethods = {1,
                                         kClose,
                                         kRead,
                                         kWrite,
                                         kTruncate,
                                         kSync,
                                         kFileSize,
                                         kLock,
                                         kUnlock,
                                         kCheckReserved,
                                         kFileControl,
                                         kSectorSize,
                                         kDeviceCharacteristics,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr,
                                         nullptr};

int kOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    KillFile* file = of(f);
    file->base.pMethods = nullptr;
    const int rc = gReal->xOpen(gReal, name, file->real(), flags, outFlags);
    if (file->real()->pMethods) {
        file->base.pMethods = &kKillMethods;
    }
    return rc;
}
int kDelete(sqlite3_vfs*, const char* name, int syncDir) {
    step();
    return gReal->xDelete(gReal, name, syncDir);
}
int kAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
    return gReal->xAccess(gReal, name, flags, out);
}
int kFullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
    return gReal->xFullPathname(gReal, name, n, out);
}

// Makes the killing file system the default one in this process.
void installKillingFileSystem(int killAtStep) {
    gReal = sqlite3_vfs_find(nullptr);
    static sqlite3_vfs vfs;
    vfs = *gReal;
    vfs.iVersion = 1;
    vfs.szOsFile = static_cast<int>(sizeof(KillFile)) + gReal->szOsFile;
    vfs.zName = "kill-at-step";
    vfs.xOpen = kOpen;
    vfs.xDelete = kDelete;
    vfs.xAccess = kAccess;
    vfs.xFullPathname = kFullPathname;
    vfs.xDlOpen = nullptr;
    vfs.xDlError = nullptr;
    vfs.xDlSym = nullptr;
    vfs.xDlClose = nullptr;
    vfs.xRandomness = gReal->xRandomness;
    vfs.xSleep = gReal->xSleep;
    vfs.xCurrentTime = gReal->xCurrentTime;
    vfs.xGetLastError = gReal->xGetLastError;
    gKillAtStep = killAtStep;
    gSteps = 0;
    sqlite3_vfs_register(&vfs, 1);
}

LatheProfile profileNamed(const QString& name, double firstGear) {
    LatheProfile p;
    p.name = name;
    p.gears = {firstGear, 30, 40, 127};
    return p;
}

LatheProfile profileNamed(const char* name, double firstGear) {
    return profileNamed(QLatin1String(name), firstGear);
}

// A profile whose row takes several pages of the file: its change is more
// than one page write, so a kill can fall between them.
const QString kLongName = QString(6000, QLatin1Char('L'));

// The set of profiles a listing gives, as names and first gears.
std::vector<std::pair<QString, double>> setOf(const settings::LatheListing& listing) {
    std::vector<std::pair<QString, double>> set;
    for (const LatheProfile& p : listing.profiles) {
        set.emplace_back(p.name, p.gears.front());
    }
    return set;
}

struct Scenario {
    const char* what;
    std::function<void(const LatheStore&)> before; // the old set
    std::function<LatheStoreFault(const LatheStore&)> change;
};

TEST(LatheKill, EveryWriteStepLeavesTheOldSetOrTheNew) {
    const Scenario scenarios[] = {
        {"the first profile, making the file", [](const LatheStore&) {},
         [](const LatheStore& s) { return s.add(profileNamed("Mini", 20)); }},
        {"a second profile",
         [](const LatheStore& s) {
             ASSERT_EQ(s.add(profileNamed("Mini", 20)), LatheStoreFault::None);
         },
         [](const LatheStore& s) { return s.add(profileNamed("Big", 25)); }},
        {"a replaced profile",
         [](const LatheStore& s) {
             ASSERT_EQ(s.add(profileNamed("Mini", 20)), LatheStoreFault::None);
             ASSERT_EQ(s.add(profileNamed("Big", 25)), LatheStoreFault::None);
         },
         [](const LatheStore& s) { return s.add(profileNamed("Big", 26), true); }},
        {"a renamed profile",
         [](const LatheStore& s) {
             ASSERT_EQ(s.add(profileNamed("Mini", 20)), LatheStoreFault::None);
             ASSERT_EQ(s.add(profileNamed("Big", 25)), LatheStoreFault::None);
         },
         [](const LatheStore& s) {
             return s.change(QStringLiteral("Mini"), profileNamed("Tiny", 21));
         }},
        {"a profile over several pages, replaced",
         [](const LatheStore& s) {
             ASSERT_EQ(s.add(profileNamed("Mini", 20)), LatheStoreFault::None);
             ASSERT_EQ(s.add(profileNamed(kLongName, 25)), LatheStoreFault::None);
         },
         [](const LatheStore& s) { return s.add(profileNamed(kLongName, 26), true); }},
        {"a profile over several pages, renamed",
         [](const LatheStore& s) {
             ASSERT_EQ(s.add(profileNamed("Mini", 20)), LatheStoreFault::None);
             ASSERT_EQ(s.add(profileNamed(kLongName, 25)), LatheStoreFault::None);
         },
         [](const LatheStore& s) {
             return s.change(kLongName, profileNamed(QString(6000, QLatin1Char('M')), 27));
         }},
        {"a removed profile",
         [](const LatheStore& s) {
             ASSERT_EQ(s.add(profileNamed("Mini", 20)), LatheStoreFault::None);
             ASSERT_EQ(s.add(profileNamed("Big", 25)), LatheStoreFault::None);
         },
         [](const LatheStore& s) { return s.remove(QStringLiteral("Big")); }},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.what);
        int killedAt = 0;
        for (int killAt = 1;; ++killAt) {
            QTemporaryDir folder;
            const LatheStore store(folder.filePath(QStringLiteral("Lathes.db")));
            scenario.before(store);
            const auto oldSet = setOf(store.load());

            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                installKillingFileSystem(killAt);
                ::_exit(scenario.change(store) == LatheStoreFault::None ? 0 : 1);
            }
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);

            const settings::LatheListing after = store.load();
            ASSERT_EQ(after.fault, LatheStoreFault::None) << "killed at step " << killAt;
            const auto afterSet = setOf(after);
            if (WIFSIGNALED(status)) {
                killedAt = killAt;
                // Either nothing of the change, or all of it.
                QTemporaryDir model;
                const LatheStore newStore(model.filePath(QStringLiteral("Lathes.db")));
                scenario.before(newStore);
                ASSERT_EQ(scenario.change(newStore), LatheStoreFault::None);
                const auto newSet = setOf(newStore.load());
                EXPECT_TRUE(afterSet == oldSet || afterSet == newSet)
                    << "killed at step " << killAt;
                continue;
            }
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0) << "the change itself failed";
            EXPECT_NE(afterSet, oldSet);
            break;
        }
        EXPECT_GE(killedAt, 3) << "the change had write steps to be killed at";
        std::printf("%s: killed at each of %d write steps\n", scenario.what, killedAt);
    }
}

} // namespace
