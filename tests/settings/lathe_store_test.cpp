// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_bytes.h"
#include "long_wait.h"
#include "settings/lathe_json.h"
#include "settings/lathe_store.h"

#include "settings_file_states.h"
#include "skip_or_fail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace settings {
void PrintTo(LatheStoreFault fault, std::ostream* out) {
    *out << "fault " << static_cast<int>(fault);
}
} // namespace settings

namespace {

using settings::LatheProfile;
using settings::LatheStore;
using settings::LatheStoreFault;
using settings_states::DamageLathesPages;
using settings_states::ExclusiveLock;
using settings_states::RunSql;
using settings_states::WriteNoDatabase;

constexpr std::chrono::milliseconds kShortWait{200};

LatheProfile profileNamed(const QString& name, double firstGear = 20) {
    LatheProfile p;
    p.name = name;
    p.gears = {firstGear, 30, 40, 127};
    p.combos = {{20, 40}};
    p.dial = settings::ProfileDial{16, 8};
    return p;
}

class LatheStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("Lathes.db")); }
    LatheStore store() const { return LatheStore(path(), kShortWait); }
    QStringList names() const {
        QStringList list;
        for (const LatheProfile& p : store().load().profiles) {
            list << p.name;
        }
        return list;
    }

    QTemporaryDir folder_;
};

TEST_F(LatheStoreTest, NoFileListsNothingAndMakesNone) {
    const settings::LatheListing listing = store().load();
    EXPECT_EQ(listing.fault, LatheStoreFault::None);
    EXPECT_TRUE(listing.profiles.empty());
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_EQ(store().remove(QStringLiteral("x")), LatheStoreFault::NoSuchProfile);
    EXPECT_FALSE(QFileInfo::exists(path()));
    EXPECT_EQ(LatheStore(QString()).load().fault, LatheStoreFault::NoFolder);
}

TEST_F(LatheStoreTest, AddReplaceRenameRemove) {
    const LatheStore lathes = store();
    ASSERT_EQ(lathes.add(profileNamed(QStringLiteral("Mini"))), LatheStoreFault::None);
    ASSERT_EQ(lathes.add(profileNamed(QStringLiteral("Big"))), LatheStoreFault::None);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Big"), QStringLiteral("Mini")}));
    EXPECT_EQ(QDir(folder_.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("Lathes.db")});

    EXPECT_EQ(lathes.add(profileNamed(QStringLiteral("Mini"), 25)), LatheStoreFault::NameTaken);
    LatheProfile found;
    ASSERT_EQ(lathes.find(QStringLiteral("Mini"), found), LatheStoreFault::None);
    EXPECT_EQ(found, profileNamed(QStringLiteral("Mini")));
    EXPECT_EQ(lathes.add(profileNamed(QStringLiteral("Mini"), 25), true), LatheStoreFault::None);
    ASSERT_EQ(lathes.find(QStringLiteral("Mini"), found), LatheStoreFault::None);
    EXPECT_EQ(found.gears.front(), 25.0);

    EXPECT_EQ(lathes.change(QStringLiteral("Mini"), profileNamed(QStringLiteral("Big"))),
              LatheStoreFault::NameTaken);
    EXPECT_EQ(lathes.change(QStringLiteral("Mini"), profileNamed(QStringLiteral("Tiny"), 21)),
              LatheStoreFault::None);
    EXPECT_EQ(names(), (QStringList{QStringLiteral("Big"), QStringLiteral("Tiny")}));
    EXPECT_EQ(lathes.change(QStringLiteral("Mini"), profileNamed(QStringLiteral("Mini"))),
              LatheStoreFault::NoSuchProfile);
    EXPECT_EQ(lathes.remove(QStringLiteral("Big")), LatheStoreFault::None);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Tiny")});
    EXPECT_EQ(lathes.find(QStringLiteral("Big"), found), LatheStoreFault::NoSuchProfile);
}

TEST_F(LatheStoreTest, AProfileThatBreaksARuleIsNotWritten) {
    ASSERT_EQ(store().add(profileNamed(QStringLiteral("Mini"))), LatheStoreFault::None);
    const QByteArray before = FileBytes(path());
    LatheProfile bad = profileNamed(QStringLiteral("Bad"));
    bad.geometry.module = 0;
    EXPECT_EQ(store().add(bad), LatheStoreFault::InvalidProfile);
    bad = profileNamed(QStringLiteral(" "));
    EXPECT_EQ(store().change(QStringLiteral("Mini"), bad), LatheStoreFault::InvalidProfile);
    EXPECT_EQ(FileBytes(path()), before);
}

TEST_F(LatheStoreTest, NamesAreDataNotSql) {
    const QString name = QStringLiteral("x'); DROP TABLE Lathes; --");
    ASSERT_EQ(store().add(profileNamed(name)), LatheStoreFault::None);
    ASSERT_EQ(store().add(profileNamed(QStringLiteral("y"))), LatheStoreFault::None);
    EXPECT_EQ(names(), (QStringList{name, QStringLiteral("y")}));
    EXPECT_EQ(store().remove(name), LatheStoreFault::None);
    EXPECT_EQ(names(), QStringList{QStringLiteral("y")});
}

// A file that cannot be used is reported, by the listing and by a change,
// and left exactly as it was.
TEST_F(LatheStoreTest, FilesThatCannotBeUsedAreNeverWritten) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        LatheStoreFault fault;
    };
    const auto ours = [](const QString& p) {
        ASSERT_EQ(LatheStore(p).add(profileNamed(QStringLiteral("Mini"))), LatheStoreFault::None);
    };
    const Case cases[] = {
        {"not a database", WriteNoDatabase, LatheStoreFault::NotADatabase},
        {"another program's database",
         [](const QString& p) { RunSql(p, "CREATE TABLE Vortan (Gear1 TEXT)"); },
         LatheStoreFault::Foreign},
        {"our mark on a foreign table",
         [](const QString& p) {
             RunSql(p, "CREATE TABLE Lathes (id INTEGER); PRAGMA application_id = 1448365121");
         },
         LatheStoreFault::Foreign},
        {"a newer version",
         [&](const QString& p) {
             ours(p);
             RunSql(p, "PRAGMA user_version = 2");
         },
         LatheStoreFault::NewerVersion},
        {"a stored profile that does not read",
         [&](const QString& p) {
             ours(p);
             RunSql(p, "INSERT INTO Lathes VALUES ('Odd', '{\"format\": \"vortan-lathe\"}')");
         },
         LatheStoreFault::Damaged},
        {"a stored profile under another name",
         [&](const QString& p) {
             ours(p);
             RunSql(p, "UPDATE Lathes SET name = 'Other'");
         },
         LatheStoreFault::Damaged},
        {"damaged pages",
         [&](const QString& p) {
             ours(p);
             DamageLathesPages(p);
         },
         LatheStoreFault::Damaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path());
        c.make(path());
        const QByteArray before = FileBytes(path());
        const settings::LatheListing listing = store().load();
        EXPECT_EQ(listing.fault, c.fault);
        EXPECT_TRUE(listing.profiles.empty());
        EXPECT_EQ(store().add(profileNamed(QStringLiteral("New"))), c.fault);
        EXPECT_EQ(store().remove(QStringLiteral("Mini")), c.fault);
        EXPECT_EQ(FileBytes(path()), before);
    }
}

TEST_F(LatheStoreTest, ALockedFileIsReported) {
    ASSERT_EQ(store().add(profileNamed(QStringLiteral("Mini"))), LatheStoreFault::None);
    {
        const ExclusiveLock other(path());
        ASSERT_TRUE(other.held());
        EXPECT_EQ(store().load().fault, LatheStoreFault::Locked);
        EXPECT_EQ(store().add(profileNamed(QStringLiteral("New"))), LatheStoreFault::Locked);
    }
    EXPECT_EQ(names(), QStringList{QStringLiteral("Mini")});
}

// A trigger of the table undoes what was written: the read-back sees it and
// nothing is committed.
TEST_F(LatheStoreTest, ATriggerThatUndoesTheWriteIsCaught) {
    ASSERT_EQ(store().add(profileNamed(QStringLiteral("Mini"))), LatheStoreFault::None);
    RunSql(path(), "CREATE TRIGGER undo AFTER INSERT ON Lathes BEGIN "
                   "DELETE FROM Lathes WHERE name = NEW.name; END;"
                   "CREATE TRIGGER revert AFTER UPDATE ON Lathes BEGIN "
                   "UPDATE Lathes SET profile = OLD.profile WHERE name = NEW.name "
                   "AND NEW.profile <> OLD.profile; END;");
    EXPECT_EQ(store().add(profileNamed(QStringLiteral("New"))), LatheStoreFault::NotWritten);
    EXPECT_EQ(store().add(profileNamed(QStringLiteral("Mini"), 25), true),
              LatheStoreFault::NotWritten);
    const settings::LatheListing listing = store().load();
    ASSERT_EQ(listing.profiles.size(), 1u);
    EXPECT_EQ(listing.profiles[0], profileNamed(QStringLiteral("Mini")));
}

TEST_F(LatheStoreTest, AFileThatMayNotBeWrittenIsListedButNotChanged) {
    if (::geteuid() == 0) {
        SKIP_OR_FAIL("permission bits do not stop root");
    }
    ASSERT_EQ(store().add(profileNamed(QStringLiteral("Mini"))), LatheStoreFault::None);
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
    EXPECT_EQ(names(), QStringList{QStringLiteral("Mini")});
    EXPECT_EQ(store().add(profileNamed(QStringLiteral("New"))), LatheStoreFault::NoPermission);
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::WriteOwner));
    EXPECT_EQ(store().load().fault, LatheStoreFault::NoPermission);
    EXPECT_EQ(store().add(profileNamed(QStringLiteral("New"))), LatheStoreFault::NoPermission);
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(names(), QStringList{QStringLiteral("Mini")});
}

// Two programs editing different profiles at the same time keep both edits.
TEST_F(LatheStoreTest, TwoProgramsEditingDifferentProfilesKeepBoth) {
    constexpr int kEdits = 40;
    const auto edit = [&](const char* prefix) {
        const LatheStore lathes(path(), std::chrono::milliseconds(LongWaitMilliseconds));
        for (int i = 0; i < kEdits; ++i) {
            const QString name = QLatin1String(prefix) + QString::number(i);
            if (lathes.add(profileNamed(name)) != LatheStoreFault::None) {
                return 1;
            }
            LatheProfile edited = profileNamed(name, 100 + i);
            if (lathes.change(name, edited) != LatheStoreFault::None) {
                return 2;
            }
            if (i % 4 == 3 && lathes.remove(name) != LatheStoreFault::None) {
                return 3;
            }
        }
        return 0;
    };
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::_exit(edit("child "));
    }
    const int mine = edit("parent ");
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(mine, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const settings::LatheListing listing = store().load();
    ASSERT_EQ(listing.fault, LatheStoreFault::None);
    EXPECT_EQ(listing.profiles.size(), std::size_t{2 * (kEdits - kEdits / 4)});
    for (const char* prefix : {"child ", "parent "}) {
        for (int i = 0; i < kEdits; ++i) {
            LatheProfile found;
            const QString name = QLatin1String(prefix) + QString::number(i);
            if (i % 4 == 3) {
                EXPECT_EQ(store().find(name, found), LatheStoreFault::NoSuchProfile) << prefix << i;
            } else {
                ASSERT_EQ(store().find(name, found), LatheStoreFault::None) << prefix << i;
                EXPECT_EQ(found.gears.front(), 100.0 + i);
            }
        }
    }
}

} // namespace
