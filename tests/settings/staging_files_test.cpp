// SPDX-License-Identifier: GPL-3.0-or-later
// A start killed while it made the settings file leaves its staging files;
// the next start removes them, and nothing else.
#include "settings_fixture.h"

#include <QDateTime>
#include <QDir>

using namespace settings;
using namespace settings_test;

namespace {

void makeFile(const QString& path, const QByteArray& bytes, qint64 ageSeconds) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
    ASSERT_TRUE(file.flush()); // so that closing writes nothing more
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                 QFileDevice::FileModificationTime));
}

} // namespace

TEST_F(SettingsTest, StaleStagingFilesAreRemovedAtStartAndEverythingElseStays) {
    const QStringList stale = {"Agearset.db.staging-Ab12Cd", "Agearset.db.staging-Ab12Cd-journal",
                               "Agearset.db.staging-zzzzzz"};
    const QStringList kept = {
        "Agearset.db.staging-Fresh1",     // another instance may be building it now
        "Agearset.db.backup",             // the user's own copies and notes
        "Agearset.db.AbC123",             //
        "Agearset.db.staging-Ab12C",      // not six letters or digits
        "Agearset.db.staging-Ab12Cd7",    //
        "Agearset.db.staging-Ab12Cd-wal", //
        "Other.db.staging-Ab12Cd",        // staging of another file
        "xAgearset.db.staging-Ab12Cd",    //
        "notes.txt",
    };
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "a start with a settings file");
        QDir(dir_.path()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
        if (!firstStart) {
            makeSettingsFile();
        }
        for (const QString& name : stale) {
            makeFile(dir_.filePath(name), "half made", 3600);
        }
        for (const QString& name : kept) {
            makeFile(dir_.filePath(name), "keep me", name.endsWith("Fresh1") ? 0 : 3600);
        }
        // A folder of the staging name is no staging file.
        ASSERT_TRUE(QDir().mkpath(dir_.filePath("Agearset.db.staging-Dir123")));

        BoundControls controls;
        auto source = this->source(controls);
        EXPECT_EQ(source->load().kind, SettingsErrorKind::None);
        EXPECT_EQ(source->outcome(), firstStart ? LoadOutcome::Created : LoadOutcome::Loaded);

        QStringList expected = kept;
        expected << "Agearset.db"
                 << "Agearset.db.staging-Dir123";
        expected.sort();
        QStringList found = folderEntries();
        found.sort();
        EXPECT_EQ(found.join(", ").toStdString(), expected.join(", ").toStdString());
        for (const QString& name : kept) {
            EXPECT_EQ(fileBytes(dir_.filePath(name)), "keep me") << name.toStdString();
        }
    }
}
