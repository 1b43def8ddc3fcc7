// SPDX-License-Identifier: GPL-3.0-or-later
// The chart as CSV: the file writer, the export from the window through its
// file dialog, and the export against the command line's chart, byte for byte.

#include "chart_fixture.h"
#include "long_wait.h"

#include "formats/chart_csv.h"
#include "ui/chart/chart_csv.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#ifndef VORTAN_PROGRAM
#error "VORTAN_PROGRAM is the built program, for the command line's chart"
#endif

namespace {

constexpr char Header[] = "designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives,"
                          "real_pitch_mm,deviation_percent,mark,fit_length_mm,dial,index_teeth\n";
constexpr int OwnList = static_cast<int>(calc::AllThreadSeries.size()); // after the series

std::string fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

class ChartCsvTest : public ChartTest {
protected:
    // Clicks the export button, types the name into the file dialog and saves;
    // the dialog adds the suffix. Returns the file's path in the documents folder.
    QString exportAs(const QString& name) {
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        EXPECT_TRUE(documents.mkpath("."));
        const QString path = documents.filePath(name + ".csv");
        QFile::remove(path);
        QTest::mouseClick(chart().exportCsv, Qt::LeftButton);
        QFileDialog* dialog = shownFileDialog(chart(), "csvDialog");
        if (dialog == nullptr) {
            return path;
        }
        EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
        saveInDialog(dialog, name, ui::FrenchChartTexts().csvSaved.arg(path));
        return path;
    }
};

// What `vortan chart ... --format csv` prints on standard output.
std::string commandLineChart(const QStringList& arguments) {
    QProcess program;
    program.start(QStringLiteral(VORTAN_PROGRAM),
                  QStringList{"chart"} + arguments + QStringList{"--format", "csv"});
    if (!program.waitForFinished(LongWaitMilliseconds) ||
        program.exitStatus() != QProcess::NormalExit || program.exitCode() != 0) {
        ADD_FAILURE() << "vortan chart: " << program.readAllStandardError().toStdString();
        return {};
    }
    return program.readAllStandardOutput().toStdString();
}

} // namespace

TEST(ChartCsv, AFileThatCannotBeWrittenIsReportedAndNothingIsLeft) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("missing/chart.csv");
    EXPECT_EQ(ui::SaveChartCsv(path, {}).failure, files::WriteFailure::NoFolder);
    EXPECT_FALSE(QFile::exists(path));
    const QString good = folder.filePath("chart.csv");
    EXPECT_FALSE(ui::SaveChartCsv(good, {}).failed());
    EXPECT_EQ(fileText(good), Header);
}

// Another user's link at the chosen name, pointing at the victim's notes:
// the export replaces the link, and the notes stay as they were.
TEST(ChartCsv, ALinkPlantedAtTheNameIsReplacedNotWrittenThrough) {
    QTemporaryDir shared;
    QTemporaryDir victim;
    ASSERT_TRUE(shared.isValid() && victim.isValid());
    const QString notes = victim.filePath("notes.txt");
    {
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the victim's notes\n");
    }
    const QString path = shared.filePath("chart.csv");
    ASSERT_TRUE(QFile::link(notes, path));

    EXPECT_FALSE(ui::SaveChartCsv(path, {}).failed());
    EXPECT_EQ(fileText(notes), "the victim's notes\n");
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(fileText(path), Header);
}

TEST(ChartCsv, TheFileNameIsMadeOfTheSeriesWords) {
    const struct {
        QStringList words;
        const char* name;
    } cases[] = {
        {{"Threading chart", "UNC, unified coarse"}, "Threading-chart-UNC-unified-coarse.csv"},
        {{"Menettáblázat", "BSP (G), csőmenet"}, "Menettáblázat-BSP-G-csőmenet.csv"},
        // Nothing of a path or a hidden file survives.
        {{"../..", "/etc/passwd"}, "etc-passwd.csv"},
        {{".hidden", "a\\b:c*?"}, "hidden-a-b-c.csv"},
        {{"", " / "}, "chart.csv"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::ChartFileName(c.words), QString::fromUtf8(c.name)) << c.name;
    }
}

TEST_F(ChartCsvTest, TheExportWritesTheChartShownIntoTheFileChosen) {
    openChartOnFullGears();
    // The documents folder of the tests' home, made here rather than by
    // whichever test happened to save a page into it first.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ASSERT_TRUE(documents.mkpath(QStringLiteral(".")));
    QTest::mouseClick(chart().exportCsv, Qt::LeftButton);
    auto* dialog = chart().findChild<QFileDialog*>("csvDialog");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->selectedFiles().value(0),
              documents.filePath("Tableau-des-filetages-ISO-métrique-pas-gros.csv"));
    dialog->reject();

    const QString path = exportAs("exported-chart");
    EXPECT_EQ(fileText(path), formats::ChartCsv(chart().rows()));
    EXPECT_EQ(fileText(path).substr(0, sizeof Header - 1), Header);
    QFile::remove(path);
}

TEST_F(ChartCsvTest, TheExportIsTheCommandLinesChartByteForByte) {
    openChartOnFullGears();
    const QStringList lathe{"--gears",
                            "20 24 25 28 30 32 35 36 40 44 45 48 50 52 55 56 60 63 65 70 72 75 "
                            "80 127",
                            "--combos",
                            "20/40 30/60 35/70 45/90",
                            "--lead",
                            "16tpi"};

    // A series, with exact and inexact rows.
    const QString series = exportAs("series");
    EXPECT_EQ(fileText(series), commandLineChart(lathe + QStringList{"--series", "iso-coarse"}));
    QFile::remove(series);

    // An own list: designations as written, units in any case and apart, a
    // pitch that no train reaches.
    const QString pitches = "1mm 1.75 MM 20 tpi 0.05mm 11.5TPI 0.7mm";
    chooseSeries(OwnList);
    typeText(chart().ownPitches, pitches);
    QTest::keyClick(chart().ownPitches, Qt::Key_Return);
    ASSERT_EQ(chart().table->rowCount(), 6);
    const QString own = exportAs("own");
    const std::string exported = fileText(own);
    EXPECT_NE(exported.find("\n0.05mm,0.05,mm,,,,,,,0,,,none,,,\n"), std::string::npos) << exported;
    EXPECT_EQ(exported, commandLineChart(lathe + QStringList{"--pitches", pitches}));
    QFile::remove(own);
}
