// SPDX-License-Identifier: GPL-3.0-or-later
// The lathes file through the built program: a file that cannot be used is
// reported by every command that reads or writes it and left byte for byte;
// two programs importing at the same time keep every profile of both.

#include "file_bytes.h"
#include "program_run.h"
#include "settings_file_states.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace {

using cli_test::ProgramResult;
using cli_test::RunVortan;
using settings_states::DamageLathesPages;
using settings_states::ExclusiveLock;
using settings_states::RunSql;
using settings_states::WriteNoDatabase;

class LathesFileFaults : public ::testing::Test {
protected:
    ProgramResult run(const std::vector<std::string>& arguments) const {
        return RunVortan(arguments, cli_test::OwnHomeEnvironment(home_.path().toStdString()));
    }
    QString lathesPath() const { return home_.filePath(QStringLiteral("data/Vortan/Lathes.db")); }
    static std::string sample() { return LATHE_FILES_DIR "/compact-mm.json"; }
    // The sample profile under another name, in a file of the test's own.
    std::string sampleNamed(const QString& name) const {
        QJsonObject profile =
            QJsonDocument::fromJson(FileBytes(QString::fromStdString(sample()))).object();
        profile[QStringLiteral("name")] = name;
        const QString path = home_.filePath(name + QStringLiteral(".json"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QJsonDocument(profile).toJson());
        return path.toStdString();
    }

    QTemporaryDir home_;
};

TEST_F(LathesFileFaults, AFileThatCannotBeUsedIsReportedByEveryCommandAndKept) {
    struct Case {
        const char* what;
        std::function<void(const QString&)> spoil; // on a file holding the sample profile
        const char* reason;
    };
    const Case cases[] = {
        {"not a database", WriteNoDatabase, "it is not a database"},
        {"another program's database",
         [](const QString& p) {
             QFile::remove(p);
             RunSql(p, "CREATE TABLE Vortan (Gear1 TEXT)");
         },
         "it holds no lathe profiles of this program"},
        {"a newer version", [](const QString& p) { RunSql(p, "PRAGMA user_version = 2"); },
         "it was written by a newer version of the program"},
        {"a stored profile that does not read",
         [](const QString& p) { RunSql(p, "UPDATE Lathes SET profile = '{\"gears\": 3}'"); },
         "it is damaged"},
        {"damaged pages", DamageLathesPages, "it is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(lathesPath());
        ASSERT_EQ(run({"lathes", "--import", sample()}).status, 0);
        c.spoil(lathesPath());
        const QByteArray before = FileBytes(lathesPath());
        const std::string named = lathesPath().toStdString() + ": " + c.reason;

        const ProgramResult listing = run({"lathes"});
        EXPECT_EQ(listing.status, 66);
        EXPECT_EQ(listing.out, "");
        EXPECT_NE(listing.err.find("cannot be read: " + named), std::string::npos) << listing.err;

        const ProgramResult imported = run({"lathes", "--import", sampleNamed("New"), "--replace"});
        EXPECT_EQ(imported.status, 73);
        EXPECT_NE(imported.err.find("nothing imported: " + named), std::string::npos)
            << imported.err;

        const ProgramResult chart =
            run({"chart", "--series", "iso-coarse", "--lathe", "Compact 7x14"});
        EXPECT_EQ(chart.status, 66);
        EXPECT_NE(chart.err.find(named), std::string::npos) << chart.err;

        EXPECT_EQ(FileBytes(lathesPath()), before);
    }
}

TEST_F(LathesFileFaults, AFileLockedByAnotherProgramIsReportedAfterTheWaitAndKept) {
    ASSERT_EQ(run({"lathes", "--import", sample()}).status, 0);
    const QByteArray before = FileBytes(lathesPath());
    {
        const ExclusiveLock other(lathesPath());
        ASSERT_TRUE(other.held());

        const std::string named = lathesPath().toStdString() + ": it is in use by another program";
        const ProgramResult listing = run({"lathes"});
        EXPECT_EQ(listing.status, 66);
        EXPECT_NE(listing.err.find(named), std::string::npos) << listing.err;
        const ProgramResult imported = run({"lathes", "--import", sampleNamed("New")});
        EXPECT_EQ(imported.status, 73);
        EXPECT_NE(imported.err.find(named), std::string::npos) << imported.err;
    }
    EXPECT_EQ(FileBytes(lathesPath()), before);
    EXPECT_EQ(run({"lathes", "--import", sampleNamed("New")}).status, 0) << "free again";
}

// Both start on no file at all: the one that comes second finds the file the
// first has just made.
TEST_F(LathesFileFaults, TwoProgramsImportingAtTheSameTimeKeepEveryProfile) {
    constexpr int kEach = 16;
    std::vector<std::string> files[2];
    for (int i = 0; i < kEach; ++i) {
        files[0].push_back(sampleNamed(QStringLiteral("Left %1").arg(i)));
        files[1].push_back(sampleNamed(QStringLiteral("Right %1").arg(i)));
    }
    int failed[2] = {0, 0};
    const auto importAll = [&](int side) {
        for (const std::string& file : files[side]) {
            failed[side] += run({"lathes", "--import", file}).status != 0;
        }
    };
    std::thread left(importAll, 0);
    importAll(1);
    left.join();
    EXPECT_EQ(failed[0], 0);
    EXPECT_EQ(failed[1], 0);

    const ProgramResult listing = run({"lathes"});
    ASSERT_EQ(listing.status, 0) << listing.err;
    for (const char* side : {"Left", "Right"}) {
        for (int i = 0; i < kEach; ++i) {
            const std::string name = std::string(side) + " " + std::to_string(i) + " ";
            EXPECT_NE(listing.out.find(name), std::string::npos) << name << "\n" << listing.out;
        }
    }
}

} // namespace
