// SPDX-License-Identifier: GPL-3.0-or-later
// The checked file writer on real files: what ends up under the name, what
// happens to a link planted there, and what is left beside it.
#include "files/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class CheckedFile : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString at(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QStringList entries() const {
        return QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDir::Name);
    }

    QTemporaryDir dir;
};

TEST_F(CheckedFile, ReplaceWritesANewFileAndReplacesAnOlderOne) {
    ASSERT_FALSE(files::ReplaceFile(at("chart.csv"), "first\r\n").failed());
    EXPECT_EQ(contents(at("chart.csv")), "first\r\n");
    ASSERT_FALSE(files::ReplaceFile(at("chart.csv"), "second, longer\r\n").failed());
    EXPECT_EQ(contents(at("chart.csv")), "second, longer\r\n");
    ASSERT_FALSE(files::ReplaceFile(at("chart.csv"), "").failed());
    EXPECT_EQ(contents(at("chart.csv")), "");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.csv")}) << "no staging file is left";
}

TEST_F(CheckedFile, ReplaceKeepsThePermissionBitsOfTheOlderFile) {
    write(at("chart.csv"), "old");
    ASSERT_EQ(::chmod(QFile::encodeName(at("chart.csv")).constData(), 0640), 0);
    ASSERT_FALSE(files::ReplaceFile(at("chart.csv"), "new").failed());
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(at("chart.csv")).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// A link planted at the name is replaced itself; the file it points to, in
// another folder, stays exactly as it was.
TEST_F(CheckedFile, ReplaceNeverWritesThroughALinkAtTheName) {
    QTemporaryDir elsewhere;
    const QString victim = elsewhere.filePath(QStringLiteral("notes.txt"));
    write(victim, "the victim's notes");
    ASSERT_TRUE(QFile::link(victim, at("chart.csv")));

    ASSERT_FALSE(files::ReplaceFile(at("chart.csv"), "designation,pitch\r\n").failed());
    EXPECT_EQ(contents(victim), "the victim's notes");
    EXPECT_FALSE(QFileInfo(at("chart.csv")).isSymLink());
    EXPECT_EQ(contents(at("chart.csv")), "designation,pitch\r\n");
}

TEST_F(CheckedFile, ReplaceOfADanglingLinkLeavesItsTargetUnmade) {
    const QString target = at("made-through-the-link.txt");
    ASSERT_TRUE(QFile::link(target, at("chart.csv")));
    ASSERT_FALSE(files::ReplaceFile(at("chart.csv"), "rows").failed());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_EQ(contents(at("chart.csv")), "rows");
}

TEST_F(CheckedFile, CreateNewFileRefusesEveryTakenName) {
    write(at("file"), "old");
    ASSERT_TRUE(QFile::link(at("nowhere"), at("dangling")));
    QDir(dir.path()).mkdir(QStringLiteral("folder"));
    for (const char* name : {"file", "dangling", "folder"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files::CreateNewFile(at(name), "new").failure, files::WriteFailure::NameTaken);
    }
    EXPECT_EQ(contents(at("file")), "old");
    EXPECT_FALSE(QFileInfo::exists(at("nowhere")));
    EXPECT_EQ(entries(), (QStringList{QStringLiteral("dangling"), QStringLiteral("file"),
                                      QStringLiteral("folder")}));
}

TEST_F(CheckedFile, CreateNewFileWritesAFreeName) {
    ASSERT_FALSE(files::CreateNewFile(at("Rapport.pdf"), "%PDF").failed());
    EXPECT_EQ(contents(at("Rapport.pdf")), "%PDF");
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Rapport.pdf")});
}

TEST_F(CheckedFile, AMissingFolderIsSaidSo) {
    EXPECT_EQ(files::ReplaceFile(at("no/such/folder/chart.csv"), "x").failure,
              files::WriteFailure::NoFolder);
    EXPECT_EQ(files::CreateNewFile(at("no/such/folder/Rapport.pdf"), "x").failure,
              files::WriteFailure::NoFolder);
}

} // namespace
