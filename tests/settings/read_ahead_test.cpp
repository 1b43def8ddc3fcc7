// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file read on a thread of its own while the window is built:
// the same result as the window's own load where a file exists, and nothing
// made where none does.
#include "settings/record_read_ahead.h"
#include "settings_fixture.h"

#include <QFileInfo>

using namespace settings;
using namespace settings_test;

TEST_F(SettingsTest, WithoutAFileNothingIsReadAheadAndTheLoadStillCreatesItFromTheControls) {
    RecordReadAhead ahead(store());
    EXPECT_FALSE(ahead.take().has_value());
    EXPECT_TRUE(folderEntries().isEmpty());

    BoundControls controls;
    controls.type("dbmm", "1,5");
    auto source = this->source(controls);
    ASSERT_FALSE(source->load(ahead.take()).failed());
    EXPECT_EQ(source->outcome(), LoadOutcome::Created);
    EXPECT_EQ(OtherConnection(path()).field("dbmm"), "1,5");
}

TEST_F(SettingsTest, AStoredRecordReadAheadFillsTheControlsOnceAndIsWrittenBackAsLoaded) {
    makeSettingsFile();
    {
        OtherConnection other(path());
        other.setField("G13", "20");
        other.setField("Langue", "3");
    }
    RecordReadAhead ahead(store());
    std::optional<LoadResult> read = ahead.take();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->outcome, LoadOutcome::Loaded);
    EXPECT_FALSE(ahead.take().has_value());

    BoundControls controls;
    auto source = this->source(controls);
    ASSERT_FALSE(source->load(std::move(read)).failed());
    EXPECT_EQ(source->outcome(), LoadOutcome::Loaded);
    EXPECT_EQ(controls.text("G13"), "20");
    EXPECT_EQ(controls.text("Langue"), "3");

    // Only what changes after the load is written: another program's edit of
    // another field made in between survives.
    OtherConnection(path()).setField("G14", "25");
    controls.type("G0", "32");
    ASSERT_FALSE(source->writeBack().failed());
    OtherConnection other(path());
    EXPECT_EQ(other.field("G0"), "32");
    EXPECT_EQ(other.field("G14"), "25");
}

TEST_F(SettingsTest, AFileThatCannotBeUsedIsReportedAsByTheLoadAndLeftAsItIs) {
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write("G0=30\nLangue=2\n"), 15);
    }
    const QByteArray before = fileBytes(path());
    RecordReadAhead ahead(store());
    const std::optional<LoadResult> read = ahead.take();
    ASSERT_TRUE(read.has_value());
    const LoadResult loaded = store().load(initialRecord());
    EXPECT_EQ(read->outcome, LoadOutcome::Unavailable);
    EXPECT_EQ(read->outcome, loaded.outcome);
    EXPECT_EQ(read->error.kind, SettingsErrorKind::NotADatabase);
    EXPECT_EQ(read->error.kind, loaded.error.kind);
    EXPECT_EQ(fileBytes(path()), before);
}

TEST(SettingsReadAhead, AStoreWithoutAFolderGivesItsProblemAtOnce) {
    RecordReadAhead ahead{SettingsStore(QString())};
    const std::optional<LoadResult> read = ahead.take();
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->outcome, LoadOutcome::Unavailable);
    EXPECT_EQ(read->error.kind, SettingsErrorKind::NoFolder);
}
