// SPDX-License-Identifier: GPL-3.0-or-later
// The built program run as a child process: exit statuses, what reaches
// standard output and standard error, the stored settings of a home of its
// own, and the classic list through the real program.

#include "calc/chart.h"
#include "calc/gear_calc.h"
#include "calc/train_check.h"
#include "file_bytes.h"
#include "formats/number_text.h"
#include "formats/workshop_fields.h"
#include "program_run.h"
#include "random_cases.h"
#include "settings_files.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using cli_test::ProgramResult;
using cli_test::RunVortan;

class Program : public ::testing::Test {
protected:
    // A home and data folder of the test's own: the user's settings are never read.
    std::map<std::string, std::string> environment() const {
        return cli_test::OwnHomeEnvironment(home_.path().toStdString());
    }
    ProgramResult run(const std::vector<std::string>& arguments) const {
        return RunVortan(arguments, environment());
    }
    QString settingsPath() const {
        return home_.filePath(QStringLiteral("data/Vortan/Agearset.db"));
    }
    // Every file and folder under the home, for "nothing was written".
    QStringList homeEntries() const {
        QStringList found;
        QDir dir(home_.path());
        for (const QString& entry :
             dir.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden)) {
            found << entry;
        }
        if (QDir(home_.filePath(QStringLiteral("data/Vortan"))).exists()) {
            found << QDir(home_.filePath(QStringLiteral("data/Vortan")))
                         .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden);
        }
        return found;
    }

    QTemporaryDir home_;
};

const std::vector<std::string> kSmallLathe{"--gears", "20 40 30 60 45 50", "--lead", "16tpi"};

std::vector<std::string> with(std::vector<std::string> words,
                              const std::vector<std::string>& more) {
    words.insert(words.end(), more.begin(), more.end());
    return words;
}

TEST_F(Program, TrainsPrintCsvAndJsonAndExitZero) {
    const ProgramResult csv = run({"trains", "--gears", "30 35 40 45 50 55 60 65 70 75 80 120 127",
                                   "--lead", "1.5mm", "--pitch", "1mm", "--format", "csv"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_EQ(csv.err, "");
    EXPECT_EQ(csv.out.substr(0, csv.out.find('\n', 26) + 1),
              "A,B,C,D,accuracy,real_tpi\n40,45,60,80,1,25.4\n");
    const ProgramResult json = run({"trains", "--gears=30 35 40 45 50 55 60 65 70 75 80 120 127",
                                    "--lead=1.5mm", "--pitch=1mm", "--format=json"});
    EXPECT_EQ(json.status, 0);
    const std::string first =
        "[\n  {\"A\":40,\"B\":45,\"C\":60,\"D\":80,\"accuracy\":1,\"real_tpi\":25.4},\n  {";
    EXPECT_EQ(json.out.substr(0, first.size()), first);
    EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
}

TEST_F(Program, RunErrorsExitTwoWithOneLineAndNothingOnStandardOutput) {
    struct Case {
        std::vector<std::string> words;
        std::string line;
    };
    const std::vector<Case> cases{
        {{"trains", "--gears", "20 40", "--lead", "16tpi", "--pitch=0mm"},
         "error: division by zero\n"},
        {{"trains", "--gears", "20 40 30 60", "--lead", "0tpi", "--pitch", "1mm"},
         "error: division by zero\n"},
        {{"trains", "--gears", "20 40 30 60", "--lead", "0mm", "--pitch", "1mm"},
         "error: division by zero\n"},
        {{"trains", "--gears", "20 40 30 60", "--lead=1.5mm", "--pitch", "1.79e308tpi"},
         "error: overflow\n"},
        // The deviation (1 - 1e307) * 100 is too large for a double, in every format.
        {{"check", "1", "1", "1", "1", "--lead", "25.4mm", "--pitch", "1e-307tpi"},
         "error: overflow\n"},
        {{"check", "1", "1", "1", "1", "--lead", "25.4mm", "--format", "csv", "--pitch",
          "1e-307tpi"},
         "error: overflow\n"},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.words);
        EXPECT_EQ(result.status, 2) << c.words.back();
        EXPECT_EQ(result.err, c.line) << c.words.back();
        EXPECT_EQ(result.out, "") << c.words.back();
    }
    EXPECT_EQ(homeEntries(), QStringList{}) << homeEntries().join(' ').toStdString();
}

TEST_F(Program, MalformedOptionsExitSixtyFourNamingTheOption) {
    struct Case {
        std::vector<std::string> words;
        std::string option;
    };
    const std::vector<Case> cases{
        {with({"trains"}, with(kSmallLathe, {"--pitch", "1.25"})), "--pitch"},
        {with({"trains"}, kSmallLathe), "--pitch"},
        {{"trains", "--gears", "20 x", "--lead", "16tpi", "--pitch", "1mm"}, "--gears"},
        {{"trains", "--combos", "20-40", "--lead", "16tpi", "--pitch", "1mm"}, "--combos"},
        {{"trains", "--lead", "16", "--pitch", "1mm"}, "--lead"},
        {with({"trains"}, with(kSmallLathe, {"--pitch", "1mm", "--format", "xml"})), "--format"},
        {with({"trains"}, with(kSmallLathe, {"--pitch", "1mm", "--depth", "3"})), "--depth"},
        {with({"trains"}, with(kSmallLathe, {"--pitch", "1mm", "--complete=1"})), "--complete"},
        {with({"trains"}, with(kSmallLathe, {"--pitch", "1mm", "stray"})), "stray"},
        {with({"trains"}, with(kSmallLathe, {"--pitch=0mm", "--lead", "1mm"})), "--lead"},
    };
    for (const Case& c : cases) {
        const ProgramResult result = run(c.words);
        EXPECT_EQ(result.status, 64) << c.option;
        EXPECT_EQ(result.out, "") << c.option;
        EXPECT_NE(result.err.find(c.option), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("expected"), std::string::npos) << result.err;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
    }
}

TEST_F(Program, HelpAfterACommandPrintsTheUsage) {
    const ProgramResult result = run({"chart", "--series", "nonsense", "--help"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    for (const char* command : {"vortan trains", "vortan chart", "vortan check"}) {
        EXPECT_NE(result.out.find(command), std::string::npos) << result.out;
    }
}

TEST_F(Program, ANegativePitchReachesTheCalculationInBothForms) {
    for (const auto& pitch :
         {std::vector<std::string>{"--pitch=-1mm"}, std::vector<std::string>{"--pitch", "-1mm"}}) {
        const ProgramResult result =
            run(with(with({"trains"}, kSmallLathe), with(pitch, {"--format", "csv"})));
        EXPECT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(result.out, "A,B,C,D,accuracy,real_tpi\n");
    }
}

TEST_F(Program, StoredSettingsAreUsedWithoutGearsAndLeadAndLeftByteForByte) {
    // A 16 tpi screw and the gears 40 45 60 80, which cut 24 tpi.
    cli_test::MakeSettingsFile(settingsPath(), {{"G0", "40"},
                                                {"G1", "45"},
                                                {"G2", "60"},
                                                {"G3", "80"},
                                                {"G4", "0"},
                                                {"G5", "0"},
                                                {"G6", "0"},
                                                {"G7", "0"},
                                                {"G8", "0"},
                                                {"G9", "0"},
                                                {"G10", "0"},
                                                {"G11", "0"},
                                                {"G12", "0"},
                                                {"LST", "2"},
                                                {"dbmm", "nonsense"}});
    const QByteArray before = FileBytes(settingsPath());
    const QStringList entriesBefore = homeEntries();

    const ProgramResult stored = run({"trains", "--pitch", "24tpi", "--format", "csv"});
    ASSERT_EQ(stored.status, 0) << stored.err;
    calc::GearTable gears{40, 45, 60, 80};
    const calc::CalculationRun expected =
        calc::CalculateTrains(gears, calc::SixteenTpiLeadPitch, 24);
    EXPECT_TRUE(cli_test::SameBits(cli_test::ParseTrainsCsv(stored.out),
                                   cli_test::FilledSlots(expected.ResultList)))
        << stored.out;
    EXPECT_FALSE(cli_test::FilledSlots(expected.ResultList).empty());

    // --gears alone: the stored lead screw; --lead alone: the stored gears.
    const ProgramResult storedLead =
        run({"trains", "--gears", "40 45 60 80", "--pitch", "24tpi", "--format", "csv"});
    EXPECT_EQ(storedLead.out, stored.out);
    const ProgramResult storedGears =
        run({"trains", "--lead", "16tpi", "--pitch", "24tpi", "--format", "csv"});
    EXPECT_EQ(storedGears.out, stored.out);
    const ProgramResult otherLead =
        run({"trains", "--lead", "1.5mm", "--pitch", "24tpi", "--format", "csv"});
    EXPECT_NE(otherLead.out, stored.out);

    EXPECT_EQ(FileBytes(settingsPath()), before);
    EXPECT_EQ(homeEntries(), entriesBefore);
}

TEST_F(Program, ChartAndCheckUseTheStoredLathe) {
    // The custom 8 tpi screw of the record, and its gears 40 45 60 80 only.
    std::map<std::string, QString> fields{{"LST", "3"}, {"tpi", "8"}, {"dbmm", "x"}};
    const char* const stored[13] = {"40", "45", "60", "80", "0", "0", "0",
                                    "0",  "0",  "0",  "0",  "0", "0"};
    for (int i = 0; i < 13; ++i) {
        fields["G" + std::to_string(i)] = QString::fromLatin1(stored[i]);
    }
    cli_test::MakeSettingsFile(settingsPath(), fields);
    const QByteArray before = FileBytes(settingsPath());
    const calc::GearTable gears{40, 45, 60, 80};
    const double lead = calc::LeadPitchFromThreadsPerInch(8).value();

    const ProgramResult chart = run({"chart", "--pitches", "12tpi", "--format", "csv"});
    ASSERT_EQ(chart.status, 0) << chart.err;
    const std::vector<calc::ChartRow> rows =
        calc::MakeChart(gears, {8, calc::PitchUnit::ThreadsPerInch},
                        {{"12tpi", 12, calc::PitchUnit::ThreadsPerInch}});
    ASSERT_TRUE(rows[0].best);
    EXPECT_EQ(chart.out,
              "designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives,real_pitch_mm,"
              "deviation_percent,mark,fit_length_mm,dial,index_teeth\n12tpi,12,tpi," +
                  formats::ShortestText(rows[0].best->A) + "," +
                  formats::ShortestText(rows[0].best->B) + "," +
                  formats::ShortestText(rows[0].best->C) + "," +
                  formats::ShortestText(rows[0].best->D) + "," +
                  formats::ShortestText(rows[0].best->Accuracy) + "," +
                  formats::ShortestText(rows[0].best->RealTpi) + "," +
                  std::to_string(rows[0].alternatives) + "," +
                  formats::RealPitchMmField(rows[0].answers) + "," +
                  formats::DeviationPercentField(*rows[0].best, rows[0].answers.exact) + "," +
                  formats::MarkField(rows[0].mark) + "," +
                  formats::FitLengthField(rows[0].answers) + ",,\n");

    const ProgramResult check = run({"check", "40", "45", "60", "80", "--format", "csv"});
    ASSERT_EQ(check.status, 0) << check.err;
    const calc::TrainCheck expected = calc::CheckTrain(40, 45, 60, 80, lead, std::nullopt);
    EXPECT_NE(check.out.find("\n40,45,60,80," + formats::ShortestText(expected.RealTpi) + ","),
              std::string::npos)
        << check.out;
    EXPECT_EQ(FileBytes(settingsPath()), before);
}

TEST_F(Program, WithoutASettingsFileNothingIsCreated) {
    // The initial gear list and 1.5 mm screw: the window's first train.
    const ProgramResult result = run({"trains", "--pitch", "1mm", "--format", "csv"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out.substr(0, 45), "A,B,C,D,accuracy,real_tpi\n40,45,60,80,1,25.4\n");
    EXPECT_EQ(homeEntries(), QStringList{}) << homeEntries().join(' ').toStdString();
}

TEST_F(Program, AStoredScrewThatIsNoNumberIsARunError) {
    cli_test::MakeSettingsFile(settingsPath(), {{"LST", "1"}, {"dbmm", "abc"}});
    const ProgramResult result = run({"trains", "--pitch", "1mm"});
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, "error: type mismatch\n");
    EXPECT_EQ(result.out, "");
}

TEST_F(Program, TheClassicListThroughTheProgramEqualsTheEngine) {
    std::mt19937 random(11);
    for (int n = 0; n < 150; ++n) {
        const cli_test::RandomCase c = cli_test::DrawCase(random);
        const calc::CalculationRun run =
            calc::CalculateTrains(c.gearTable(), c.leadPitchInch(), c.targetTpi());
        const ProgramResult result = this->run(c.trainsWords());
        ASSERT_EQ(result.status, 0) << result.err;
        ASSERT_TRUE(cli_test::SameBits(cli_test::ParseTrainsCsv(result.out),
                                       cli_test::FilledSlots(run.ResultList)))
            << "case " << n << ": --gears \"" << c.trainsWords()[2] << "\" --lead " << c.leadText
            << " --pitch " << c.pitchText;
    }
}

} // namespace
