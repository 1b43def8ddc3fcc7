// The chart as CSV: the writer on its own, then the export from the window
// through its file dialog.

#include "chart_fixture.h"

#include "ui/chart/chart_csv.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr char Header[] = "designation,pitch,unit,A,B,C,D,accuracy,real_tpi,alternatives\r\n";

calc::ChartRow rowWith(calc::ThreadPitch thread, std::optional<calc::ResultSlot> best,
                       int alternatives) {
    calc::ChartRow row;
    row.thread = std::move(thread);
    row.best = best;
    row.alternatives = alternatives;
    row.mark =
        best ? calc::MarkOf(*best, best->Accuracy == 1) : calc::ChartMark::NoneWithinOnePercent;
    return row;
}

struct CsvCase {
    const char* what;
    calc::ChartRow row;
    const char* line;
};

std::vector<CsvCase> csvCases() {
    using calc::PitchUnit;
    calc::ChartRow stopped = rowWith({"0mm", 0, PitchUnit::Millimetres}, std::nullopt, 0);
    stopped.error = calc::ErrorKind::DivisionByZero;
    return {
        {"a compound train, numbers as short as they read back",
         rowWith({"M10", 1.5, PitchUnit::Millimetres},
                 calc::ResultSlot{75, 50, 80, 127, 1.0000000000000002, 16.933333333333334}, 662),
         "M10,1.5,mm,75,50,80,127,1.0000000000000002,16.933333333333334,662"},
        {"a two-gear train in threads per inch",
         rowWith({"1/4-20 UNC", 20, PitchUnit::ThreadsPerInch},
                 calc::ResultSlot{40, 0, 0, 50, 0.995, 19.9}, 0),
         "1/4-20 UNC,20,tpi,40,0,0,50,0.995,19.9,0"},
        {"no train", rowWith({"0.05mm", 0.05, PitchUnit::Millimetres}, std::nullopt, 0),
         "0.05mm,0.05,mm,,,,,,,"},
        {"a search stopped on a fault", stopped, "0mm,0,mm,,,,,,,"},
        {"a designation with a comma and quotes",
         rowWith({"G 1/8, \"pipe\"", 28, PitchUnit::ThreadsPerInch}, std::nullopt, 0),
         "\"G 1/8, \"\"pipe\"\"\",28,tpi,,,,,,,"},
    };
}

std::string fileText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
}

} // namespace

TEST(ChartCsv, EachRowIsOneLineUnderTheHeader) {
    std::vector<calc::ChartRow> rows;
    std::string expected = Header;
    for (const CsvCase& c : csvCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ui::ChartCsv({c.row}), Header + std::string(c.line) + "\r\n");
        rows.push_back(c.row);
        expected += std::string(c.line) + "\r\n";
    }
    EXPECT_EQ(ui::ChartCsv(rows), expected);
    EXPECT_EQ(ui::ChartCsv({}), Header);
}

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

TEST_F(ChartTest, TheExportWritesTheChartShownIntoTheFileChosen) {
    typeGearList(FullGearSet);
    selectSixteenTpi();
    openChart();
    // The dialog opens in the documents folder, here the test home's.
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    ASSERT_TRUE(documents.mkpath("."));
    const QString path = documents.filePath("exported-chart.csv");
    QFile::remove(path);

    QTest::mouseClick(chart().exportCsv, Qt::LeftButton);
    auto* dialog = chart().findChild<QFileDialog*>("csvDialog");
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->windowModality(), Qt::WindowModal);
    EXPECT_EQ(dialog->selectedFiles().value(0), documents.filePath("chart-iso-coarse.csv"));
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr) << "not the toolkit's own dialog";
    typeText(name, "exported-chart");
    auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
    ASSERT_NE(buttons, nullptr);
    QPushButton* save = buttons->button(QDialogButtonBox::Save);
    ASSERT_NE(save, nullptr);
    QTest::mouseClick(save, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());

    EXPECT_EQ(fileText(path), ui::ChartCsv(chart().rows())) << "the suffix is added";
    EXPECT_EQ(fileText(path).substr(0, sizeof Header - 1), Header);
    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), ui::FrenchChartTexts().csvSaved.arg(path));
    takeMessage();
    QFile::remove(path);
}
