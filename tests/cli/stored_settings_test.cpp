// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs taken from the stored settings record, on real SQLite files made
// by the program's settings code, read without ever writing.

#include "calc/gear_calc.h"
#include "cli/command_line.h"
#include "cli/machine_inputs.h"
#include "cli/run_stopped.h"
#include "cli/stored_settings.h"
#include "file_bytes.h"
#include "settings_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using cli::LeadScrew;
using cli_test::MakeSettingsFile;

class StoredSettings : public ::testing::Test {
protected:
    QString path() const { return folder_.filePath(QStringLiteral("Agearset.db")); }
    QStringList entries() const {
        return QDir(folder_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    }

    QTemporaryDir folder_;
};

TEST_F(StoredSettings, GearsAndLeadScrewComeFromTheRecord) {
    MakeSettingsFile(path(), {{"G0", "20"},
                              {"G1", "4 0"},
                              {"G2", "x"},
                              {"G24A", "30"},
                              {"G24B", "60"},
                              {"G27B", "77.5"},
                              {"LST", "1"},
                              {"dbmm", "2.5"}});
    const settings::Record record = cli::LoadStoredRecord(cli_test::WindowSettings(path()));
    const calc::GearTable gears = cli::StoredGearTable(record);
    EXPECT_EQ(gears[0], 20);
    EXPECT_EQ(gears[1], 40); // lenient reading, as the window's gear boxes
    EXPECT_EQ(gears[2], 0);
    EXPECT_EQ(gears[3], 45);
    EXPECT_EQ(gears[24], 30);
    EXPECT_EQ(gears[25], 60);
    EXPECT_EQ(gears[31], 77.5);
    const LeadScrew lead = cli::StoredLeadScrew(record);
    EXPECT_EQ(lead.kind, LeadScrew::Kind::Millimetres);
    EXPECT_EQ(lead.number, 2.5);
}

TEST_F(StoredSettings, OptionsReplaceTheirPartOfTheGearTable) {
    MakeSettingsFile(path(), {{"G0", "21"}, {"G24A", "30"}, {"G24B", "60"}, {"LST", "2"}});
    struct Case {
        std::vector<std::string> words;
        double slot0;
        double slot1;
        double slot24;
        double slot27;
    };
    const std::vector<Case> cases{
        // Neither: the stored table, singles and combo pairs.
        {{}, 21, 35, 30, 0},
        // --gears: the listed single gears, no combo pairs.
        {{"--gears", "50"}, 50, 0, 0, 0},
        // --gears and --combos: both from the options.
        {{"--gears", "50", "--combos", "1/2 3/4"}, 50, 0, 1, 4},
        // --combos alone: the stored single gears with the listed pairs.
        {{"--combos", "1/2 3/4"}, 21, 35, 1, 4},
    };
    for (const Case& c : cases) {
        const cli::Machine machine = cli::ResolveMachine(
            cli::ReadMachineOptions(cli::Arguments(c.words, {{"gears", "combos", "lead"}, {}})),
            cli_test::WindowSettings(path()));
        const std::string shown = c.words.empty() ? "(none)" : c.words.front();
        EXPECT_EQ(machine.gears[0], c.slot0) << shown;
        EXPECT_EQ(machine.gears[1], c.slot1) << shown;
        EXPECT_EQ(machine.gears[24], c.slot24) << shown;
        EXPECT_EQ(machine.gears[27], c.slot27) << shown;
        EXPECT_EQ(machine.LeadPitchInch, calc::SixteenTpiLeadPitch) << shown;
    }
}

TEST_F(StoredSettings, TheLeadScrewCodeChoosesTheScrew) {
    struct Case {
        const char* code;
        const char* dbmm;
        const char* tpi;
        LeadScrew::Kind kind;
        double number;
    };
    const Case cases[] = {
        {"1", "1.5", "10", LeadScrew::Kind::Millimetres, 1.5},
        {"1", "1,5", "10", LeadScrew::Kind::Millimetres, 1.5}, // stored under a comma locale
        {"2", "x", "x", LeadScrew::Kind::SixteenTpi, 16},
        {"3", "x", "12.5", LeadScrew::Kind::ThreadsPerInch, 12.5},
        {"3", "x", "12,5", LeadScrew::Kind::ThreadsPerInch, 12}, // a comma ends the number
        {"3", "x", "", LeadScrew::Kind::ThreadsPerInch, 0},
        {"7", "3", "10", LeadScrew::Kind::Millimetres, 3}, // no such code: mm stays chosen
        {"", "3", "10", LeadScrew::Kind::Millimetres, 3},
    };
    for (const Case& c : cases) {
        settings::Record record =
            cli::LoadStoredRecord(cli_test::WindowSettings(QStringLiteral("/nonexistent/file.db")));
        record[*settings::fieldIndex("LST")] = QString::fromLatin1(c.code);
        record[*settings::fieldIndex("dbmm")] = QString::fromLatin1(c.dbmm);
        record[*settings::fieldIndex("tpi")] = QString::fromLatin1(c.tpi);
        const LeadScrew lead = cli::StoredLeadScrew(record);
        EXPECT_EQ(lead.kind, c.kind) << c.code << " " << c.dbmm << " " << c.tpi;
        EXPECT_EQ(lead.number, c.number) << c.code << " " << c.dbmm << " " << c.tpi;
    }
}

TEST_F(StoredSettings, AStoredMillimetreScrewThatIsNoNumberIsATypeMismatch) {
    settings::Record record = cli::LoadStoredRecord(cli_test::WindowSettings(path()));
    for (const char* dbmm : {"", "abc", "1.5.0", "1,5,0", "1.000,5", " 1,5"}) {
        record[*settings::fieldIndex("dbmm")] = QString::fromLatin1(dbmm);
        try {
            cli::StoredLeadScrew(record);
            ADD_FAILURE() << "accepted " << dbmm;
        } catch (const cli::RunStopped& stopped) {
            EXPECT_EQ(stopped.kind, calc::ErrorKind::TypeMismatch) << dbmm;
        }
    }
}

TEST_F(StoredSettings, WithoutAFileTheInitialRecordIsUsedAndNothingIsCreated) {
    const settings::Record record = cli::LoadStoredRecord(cli_test::WindowSettings(path()));
    EXPECT_EQ(record[0], "30");
    EXPECT_EQ(record[12], "127");
    EXPECT_EQ(record[*settings::fieldIndex("dbmm")], "1.5");
    EXPECT_TRUE(entries().isEmpty()) << entries().join(' ').toStdString();
}

TEST_F(StoredSettings, TheFileIsLeftByteForByte) {
    MakeSettingsFile(path(), {{"G0", "21"}});
    const QByteArray before = FileBytes(path());
    const QStringList entriesBefore = entries();
    std::string out;
    std::string err;
    EXPECT_EQ(
        cli::RunCommand({"trains", "--pitch", "1mm"}, cli_test::WindowSettings(path()), out, err),
        cli::ExitSuccess)
        << err;
    EXPECT_EQ(FileBytes(path()), before);
    EXPECT_EQ(entries(), entriesBefore);
}

TEST_F(StoredSettings, AFileThatCannotBeReadStopsTheCommand) {
    const QByteArray damaged = "not a settings database at all, just text";
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
    }
    EXPECT_THROW(cli::LoadStoredRecord(cli_test::WindowSettings(path())), cli::SettingsUnavailable);
    std::string out;
    std::string err;
    EXPECT_EQ(
        cli::RunCommand({"trains", "--pitch", "1mm"}, cli_test::WindowSettings(path()), out, err),
        cli::ExitSettingsUnavailable);
    EXPECT_EQ(out, "");
    EXPECT_NE(err.find("Agearset.db"), std::string::npos) << err;
    EXPECT_EQ(FileBytes(path()), damaged);
    EXPECT_EQ(entries(), QStringList{QStringLiteral("Agearset.db")});
}

TEST_F(StoredSettings, OptionsThatGiveEverythingNeedNoFile) {
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("damaged");
    }
    std::string out;
    std::string err;
    EXPECT_EQ(cli::RunCommand({"trains", "--gears", "20 40", "--lead", "16tpi", "--pitch", "16tpi"},
                              cli_test::WindowSettings(path()), out, err),
              cli::ExitSuccess)
        << err;
}

} // namespace
