// SPDX-License-Identifier: GPL-3.0-or-later
// Two instances of the program, or another program, on the same file.
#include "long_wait.h"
#include "settings_fixture.h"

#include <chrono>
#include <future>
#include <thread>

using namespace settings;
using namespace settings_test;

TEST_F(SettingsTest, TwoInstancesClosingInTurnKeepBothEditsOrTheLastOfTheSameField) {
    struct Case {
        const char* name;
        const char* firstField;
        const char* secondField;
        const char* expectedFirst;  // in firstField at the end
        const char* expectedSecond; // in secondField at the end
    };
    for (const Case c : {Case{"different fields", "G14", "tpi", "24", "12"},
                         Case{"the same field", "G14", "G14", "12", "12"}}) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        makeSettingsFile();
        BoundControls first;
        BoundControls second;
        auto firstSource = source(first);
        auto secondSource = source(second);
        ASSERT_FALSE(firstSource->load().failed());
        ASSERT_FALSE(secondSource->load().failed());
        first.type(c.firstField, "24");
        second.type(c.secondField, "12");
        EXPECT_FALSE(firstSource->writeBack().failed());
        EXPECT_FALSE(secondSource->writeBack().failed());

        OtherConnection other(path());
        EXPECT_EQ(other.field(c.firstField), c.expectedFirst);
        EXPECT_EQ(other.field(c.secondField), c.expectedSecond);
        EXPECT_EQ(other.recordCount(), 1);
    }
}

TEST_F(SettingsTest, TheWriteAtCloseWaitsForALockHeldBriefly) {
    makeSettingsFile();
    BoundControls controls;
    auto source = this->source(controls, LongWaitMilliseconds);
    ASSERT_FALSE(source->load().failed());
    controls.type("G0", "28");

    std::promise<void> locked;
    std::chrono::steady_clock::time_point releasedAt;
    std::thread holder([&] {
        OtherConnection other(path());
        other.exec("BEGIN IMMEDIATE");
        other.setField("G9", "76");
        locked.set_value();
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        releasedAt = std::chrono::steady_clock::now();
        other.exec("COMMIT");
    });
    locked.get_future().wait();
    const SettingsError error = source->writeBack();
    const auto writtenAt = std::chrono::steady_clock::now();
    holder.join();

    EXPECT_EQ(error.kind, SettingsErrorKind::None);
    EXPECT_GT(writtenAt, releasedAt);
    OtherConnection other(path());
    EXPECT_EQ(other.field("G0"), "28");
    EXPECT_EQ(other.field("G9"), "76");
}

TEST_F(SettingsTest, ALockHeldBeyondTheWaitFailsTheWriteAndLeavesTheFileAsItWas) {
    makeSettingsFile();
    const QByteArray before = fileBytes(path());
    BoundControls controls;
    auto source = this->source(controls, 200);
    ASSERT_FALSE(source->load().failed());
    controls.type("G0", "28");
    {
        OtherConnection other(path());
        other.exec("BEGIN IMMEDIATE");
        const SettingsError error = source->writeBack();
        EXPECT_EQ(error.kind, SettingsErrorKind::Locked);
        other.exec("ROLLBACK");
    }
    EXPECT_EQ(fileBytes(path()), before);

    // The change was not dropped: a later attempt still writes it.
    EXPECT_FALSE(source->writeBack().failed());
    EXPECT_EQ(OtherConnection(path()).field("G0"), "28");
}
