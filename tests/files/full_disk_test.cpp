// SPDX-License-Identifier: GPL-3.0-or-later
// Every file the program writes, on a file system that is full: the write
// fails with its cause, the older file stays whole, and nothing half written
// is left beside it. The file system is a tmpfs of a few kilobytes that the
// test mounts under its own temporary folder (root only) and fills.
#include "files/checked_file.h"
#include "long_wait.h"
#include "report/pdf_file.h"
#include "report/rapport.h"
#include "sample_page.h"
#include "settings/lathe_json.h"
#include "settings/lathe_store.h"
#include "settings/record_fields.h"
#include "settings/settings_store.h"
#include "skip_or_fail.h"
#include "small_file_system.h"
#include "ui/chart/chart_csv.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// One field of the first record, as another program reads it.
QString storedField(const QString& path, const char* field) {
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    const QByteArray sql = QByteArray("SELECT ") + field + " FROM Vortan ORDER BY rowid LIMIT 1";
    QString value;
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return value;
}

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        if (!disk.problem().isEmpty()) {
            SKIP_OR_FAIL(disk.problem().toStdString());
        }
    }

    // The names in the file system, the filler left out.
    QStringList entries() const {
        QStringList names =
            QDir(disk.path())
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                           QDir::Name);
        names.removeAll(QStringLiteral(".filler"));
        return names;
    }

    SmallFileSystem disk{256};
};

TEST_F(FullDisk, AReplacedFileKeepsItsOlderContents) {
    const QString path = disk.filePath(QStringLiteral("chart.csv"));
    const QByteArray older(6000, 'o');
    ASSERT_FALSE(files::ReplaceFile(path, older).failed());
    disk.fill();

    EXPECT_EQ(files::ReplaceFile(path, QByteArray(20000, 'n')).failure,
              files::WriteFailure::DiskFull);
    EXPECT_EQ(contents(path), older);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.csv")});

    disk.release();
    ASSERT_FALSE(files::ReplaceFile(path, "newer").failed());
    EXPECT_EQ(contents(path), "newer");
}

TEST_F(FullDisk, ANewFileIsNotLeftHalfWritten) {
    disk.fill();
    EXPECT_EQ(
        files::CreateNewFile(disk.filePath(QStringLiteral("Rapport.pdf")), QByteArray(20000, 'p'))
            .failure,
        files::WriteFailure::DiskFull);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
}

TEST_F(FullDisk, AReadOnlyFileSystemIsSaidSo) {
    const QString path = disk.filePath(QStringLiteral("chart.csv"));
    ASSERT_FALSE(files::ReplaceFile(path, "older").failed());
    ASSERT_TRUE(disk.remountReadOnly(true));
    EXPECT_EQ(files::ReplaceFile(path, "newer").failure, files::WriteFailure::ReadOnlyFileSystem);
    EXPECT_EQ(files::CreateNewFile(disk.filePath(QStringLiteral("new.pdf")), "x").failure,
              files::WriteFailure::ReadOnlyFileSystem);
    ASSERT_TRUE(disk.remountReadOnly(false));
    EXPECT_EQ(contents(path), "older");
}

TEST_F(FullDisk, TheSettingsRecordKeepsItsOlderValues) {
    const QString path = disk.filePath(QStringLiteral("Agearset.db"));
    const settings::SettingsStore store(path);
    settings::Record record;
    record.fill(QStringLiteral("0"));
    ASSERT_EQ(store.load(record).outcome, settings::LoadOutcome::Created);
    disk.fill();

    settings::Record edited = record;
    settings::ChangedFields changed;
    for (std::size_t i = 0; i < settings::kFieldCount; ++i) {
        edited[i] = QString(1000, QLatin1Char('7')); // more than a page of new text
        changed.set(i);
    }
    EXPECT_EQ(store.save(edited, changed).kind, settings::SettingsErrorKind::DiskFull);
    EXPECT_EQ(storedField(path, "G0"), QStringLiteral("0"));
    EXPECT_EQ(storedField(path, "Langue"), QStringLiteral("0"));

    disk.release();
    EXPECT_FALSE(store.save(edited, changed).failed());
    EXPECT_EQ(storedField(path, "G0"), edited[0]);
}

// The lathe profiles with more new text than the disk has room for.
settings::LatheProfile latheNamed(const QString& name) {
    settings::LatheProfile profile;
    profile.name = name;
    profile.gears = {20, 30, 40, 127};
    return profile;
}

QStringList latheNames(const settings::LatheStore& store) {
    QStringList names;
    for (const settings::LatheProfile& profile : store.load().profiles) {
        names << profile.name;
    }
    return names;
}

TEST_F(FullDisk, TheLatheProfilesKeepTheirOlderSet) {
    const settings::LatheStore store(disk.filePath(QStringLiteral("Lathes.db")));
    ASSERT_EQ(store.add(latheNamed(QStringLiteral("Mini"))), settings::LatheStoreFault::None);
    const QByteArray older = contents(store.filePath());
    disk.fill();

    EXPECT_EQ(store.add(latheNamed(QString(3000, QLatin1Char('n')))),
              settings::LatheStoreFault::DiskFull);
    EXPECT_EQ(store.change(QStringLiteral("Mini"), latheNamed(QString(3000, QLatin1Char('m')))),
              settings::LatheStoreFault::DiskFull);
    EXPECT_EQ(contents(store.filePath()), older);
    EXPECT_EQ(latheNames(store), QStringList{QStringLiteral("Mini")});
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Lathes.db")});

    disk.release();
    EXPECT_EQ(store.add(latheNamed(QStringLiteral("Big"))), settings::LatheStoreFault::None);
    EXPECT_EQ(latheNames(store), (QStringList{QStringLiteral("Big"), QStringLiteral("Mini")}));
}

TEST_F(FullDisk, AFirstLatheProfileOnAFullDiskSaysSoAndLeavesNoFile) {
    const settings::LatheStore store(disk.filePath(QStringLiteral("Lathes.db")));
    disk.fill();
    EXPECT_EQ(store.add(latheNamed(QStringLiteral("Mini"))), settings::LatheStoreFault::DiskFull);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
}

// vortan lathes --import with the lathes file on the full disk.
TEST_F(FullDisk, AnImportOntoAFullDiskEndsWith73AndSaysSo) {
    const QString lathes = disk.filePath(QStringLiteral("Vortan/Lathes.db"));
    const settings::LatheStore store(lathes);
    ASSERT_EQ(store.add(latheNamed(QStringLiteral("Mini"))), settings::LatheStoreFault::None);
    const QByteArray older = contents(lathes);
    QTemporaryDir home;
    const QString imported = home.filePath(QStringLiteral("big.json"));
    {
        QFile file(imported);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(settings::writeProfileJson(latheNamed(QString(3000, QLatin1Char('n')))));
    }
    disk.fill();

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), disk.path());
    environment.remove(QStringLiteral("DISPLAY"));
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(VORTAN_PROGRAM),
                  {QStringLiteral("lathes"), QStringLiteral("--import"), imported});
    ASSERT_TRUE(program.waitForFinished(LongWaitMilliseconds));
    EXPECT_EQ(program.exitCode(), 73);
    const QString error = QString::fromUtf8(program.readAllStandardError());
    EXPECT_TRUE(error.contains(lathes + QStringLiteral(": the disk is full")))
        << error.toStdString();
    EXPECT_EQ(contents(lathes), older);
    EXPECT_EQ(latheNames(store), QStringList{QStringLiteral("Mini")});
}

TEST_F(FullDisk, AnExportedChartKeepsTheOlderFile) {
    const QString path = disk.filePath(QStringLiteral("chart.csv"));
    const std::vector<calc::ChartRow> rows = calc::MakeChart(
        {40, 45, 60, 80, 20, 30, 50, 127}, {16, calc::PitchUnit::ThreadsPerInch},
        std::vector<calc::ThreadPitch>(200, {"1mm", 1, calc::PitchUnit::Millimetres}));
    ASSERT_FALSE(ui::SaveChartCsv(path, {}).failed());
    const QByteArray older = contents(path);
    disk.fill();

    EXPECT_EQ(ui::SaveChartCsv(path, rows).failure, files::WriteFailure::DiskFull);
    EXPECT_EQ(contents(path), older);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("chart.csv")});
}

TEST_F(FullDisk, AFirstStartOnAFullDiskSaysSoAndLeavesNoFile) {
    const settings::SettingsStore store(disk.filePath(QStringLiteral("Agearset.db")));
    settings::Record record;
    record.fill(QString(2000, QLatin1Char('0'))); // more than the disk has left
    disk.fill();
    const settings::LoadResult result = store.load(record);
    EXPECT_EQ(result.outcome, settings::LoadOutcome::Unavailable);
    EXPECT_EQ(result.error.kind, settings::SettingsErrorKind::DiskFull);
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();
}

TEST_F(FullDisk, ASavedPageIsReportedAndLeavesNoFile) {
    Rapport page;
    FillSample(page);
    disk.fill();
    const PrintOutcome outcome = SaveReportAsPdf(page, disk.path());
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::DiskFull);
    EXPECT_EQ(outcome.path, disk.filePath(QStringLiteral("Rapport.pdf")));
    EXPECT_TRUE(entries().isEmpty()) << entries().join(QLatin1Char(' ')).toStdString();

    disk.release();
    EXPECT_EQ(SaveReportAsPdf(page, disk.path()).kind, PrintOutcome::Kind::SavedAsPdf);
}

} // namespace
