// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the chart when there is no printer: the pages are saved as one new
// PDF in the documents folder and a message says where. Its own process: the
// print server is looked up once per process, and this one must see none.

#include "chart_fixture.h"
#include "long_wait.h"
#include "tests/support/no_print_server.h"

#include "pdf_probe.h"
#include "report/chart_page.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/print_messages.h"

#include <algorithm>
#include <cmath>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int IsoCoarse = 0;
constexpr int IsoFine = 1;

// The number of sheets of a PDF written by Qt: one page object each.
int pageCount(const QString& pdf) {
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QByteArray bytes = file.readAll();
    return static_cast<int>(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") +
                            bytes.count("/Type /Page/") + bytes.count("/Type /Page "));
}

bool isLandscape(const QString& pdf) {
    const QImage sheet = PdfPageImage(pdf, 36);
    return sheet.width() > sheet.height();
}

QStringList words(const QString& pdf) {
    QStringList texts;
    for (const PdfWord& word : PdfWords(pdf)) {
        texts << word.text;
    }
    return texts;
}

} // namespace

class ChartPrintTest : public ChartTest {
protected:
    static void SetUpTestSuite() {
        ChartTest::SetUpTestSuite();
        UseNoPrintServer();
    }

    void SetUp() override {
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", QFile::encodeName(home_.path()));
        ChartTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull()) << "a default printer is visible";
        documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        ASSERT_TRUE(documents.startsWith(home_.path() + u'/')) << documents.toStdString();
    }

    void TearDown() override {
        ChartTest::TearDown();
        qputenv("HOME", savedHome_);
    }

    // Clicks the chart's print button and returns the one new PDF, checking
    // the message that names it.
    QString print() {
        const QStringList before = QDir(documents).entryList({"*.pdf"}, QDir::Files);
        QTest::mouseClick(chart().print, Qt::LeftButton);
        QStringList made;
        for (const QString& name : QDir(documents).entryList({"*.pdf"}, QDir::Files)) {
            if (!before.contains(name)) {
                made << QDir(documents).filePath(name);
            }
        }
        QMessageBox* box = openMessage();
        if (!box) {
            ADD_FAILURE() << "no message says where the chart went";
            return {};
        }
        const QString title = box->windowTitle();
        const QString text = takeMessage();
        if (made.size() != 1) {
            ADD_FAILURE() << "not one new PDF but " << made.size() << "; " << text.toStdString();
            return {};
        }
        const PrintOutcome saved{PrintOutcome::Kind::SavedAsPdf, {}, made.first(), {}};
        const std::optional<ui::PrintMessage> expected =
            ui::PrintMessageFor(saved, window().language());
        EXPECT_EQ(title, expected->title);
        EXPECT_EQ(text, expected->text);
        return made.first();
    }

    QString documents;

private:
    QTemporaryDir home_;
    QByteArray savedHome_ = qgetenv("HOME");
};

TEST_F(ChartPrintTest, TheChartIsSavedWithItsRowsAndEachPrintMakesANewFile) {
    choose(window().Option6);
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    const QString first = print();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(QFileInfo(first).fileName(), "Chart.pdf");
    EXPECT_FALSE(chart().findChild<ChartPage*>()) << "no page is left behind";
    // Each row with its workshop answers on a line under it: half as many rows to a page.
    const int rowsPerPage = ChartPage::RowsOnSheet(isLandscape(first), true);
    EXPECT_EQ(pageCount(first), (chart().table->rowCount() + rowsPerPage - 1) / rowsPerPage);
    const QStringList printed = words(first);
    for (const char* word : {"Threading", "Designation", "exact", "WARNING!!!", "16", "Tpi", "127",
                             "20/40", "any", "length"}) {
        EXPECT_TRUE(printed.contains(word)) << word;
    }
    // The first and the last row of the first sheet, with their trains.
    for (const int row : {0, rowsPerPage - 1}) {
        for (const int column : {0, 2}) {
            const QString text = chart().table->item(row, column)->text();
            EXPECT_TRUE(printed.contains(text)) << text.toStdString();
        }
    }

    const QString second = print();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(QFileInfo(second).fileName(), "Chart (2).pdf");

    // The platform's print shortcut does the same.
    chart().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chart(), LongWaitMilliseconds));
    QTest::keyClick(chart().series, Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(openMessage(), nullptr);
    takeMessage();
    EXPECT_TRUE(QFile::exists(QDir(documents).filePath("Chart (3).pdf")));
}

TEST_F(ChartPrintTest, TheSelectedRowsTrainIsDrawnOnASheetAfterTheRows) {
    choose(window().Option6);
    openChartOnFullGears();
    chooseSeries(IsoCoarse);
    const int row = clickRowOf("M6");
    ASSERT_GE(row, 0);
    const calc::ChartRow& chartRow = chart().rows()[static_cast<std::size_t>(row)];
    ASSERT_TRUE(chartRow.best);
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    const int rowsPerPage = ChartPage::RowsOnSheet(isLandscape(pdf), true);
    const int rowPages = (chart().table->rowCount() + rowsPerPage - 1) / rowsPerPage;
    ASSERT_EQ(pageCount(pdf), rowPages + 1);
    // The heading names the row's pitch and train; the drawing's texts stay text.
    const QString sheet = PdfPageText(pdf, rowPages + 1);
    EXPECT_TRUE(sheet.contains("M6: A " + QString::number(chartRow.best->A)))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("D " + QString::number(chartRow.best->D))) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains("The train fits.")) << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QString("%1 of %1").arg(rowPages + 1))) << sheet.toStdString();
}

TEST_F(ChartPrintTest, ALongSeriesGoesOnSeveralPages) {
    openChart();
    chooseSeries(IsoFine);
    const int rows = chart().table->rowCount();
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    const int rowsPerPage = ChartPage::RowsOnSheet(isLandscape(pdf), true); // with answers' lines
    ASSERT_GT(rows, rowsPerPage);
    const int pages = (rows + rowsPerPage - 1) / rowsPerPage;
    EXPECT_EQ(pageCount(pdf), pages);
    EXPECT_TRUE(words(pdf).contains(QString::number(pages))) << "the page number: 1 sur n";
}

// In every language the printed headings stand apart, whole, at 10 point or
// more, and the machine line keeps its last combo pair on the sheet.
TEST_F(ChartPrintTest, ThePrintedHeadingsAndMachineLineAreWholeInEveryLanguage) {
    openChartOnFullGears();
    chooseSeries(2); // Unified coarse threads
    const std::vector<std::pair<toolkit::OptionButton * Vortan::*, const char*>> languages{
        {&Vortan::Option6, "Designation"},
        {&Vortan::Option1, "Bezeichnung"},
        {&Vortan::Option2, "Megnevezés"},
        {&Vortan::Option5, "Désignation"}};
    for (const auto& [button, firstHeading] : languages) {
        SCOPED_TRACE(firstHeading);
        choose(window().*button);
        const QString pdf = print();
        ASSERT_FALSE(pdf.isEmpty());
        const std::vector<PdfWord> printed = PdfWords(pdf);
        const QImage sheet = PdfPageImage(pdf, 72); // one pixel to the point
        ASSERT_FALSE(sheet.isNull());
        const auto heading = std::find_if(printed.begin(), printed.end(), [&](const PdfWord& w) {
            return w.text == QString::fromUtf8(firstHeading);
        });
        ASSERT_NE(heading, printed.end());
        EXPECT_GE(heading->box.height(), 10.0) << "the headings' type is smaller than 10 point";
        std::vector<QRectF> line;
        for (const PdfWord& word : printed) {
            if (std::abs(word.box.center().y() - heading->box.center().y()) < 2) {
                line.push_back(word.box);
            }
        }
        std::sort(line.begin(), line.end(),
                  [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
        ASSERT_GE(line.size(), 7u);
        for (std::size_t i = 1; i < line.size(); ++i) {
            EXPECT_LE(line[i - 1].right(), line[i].left()) << "two headings run into each other";
        }
        EXPECT_LE(line.back().right(), sheet.width());
        const auto lastPair = std::find_if(printed.begin(), printed.end(),
                                           [](const PdfWord& w) { return w.text == "45/90"; });
        ASSERT_NE(lastPair, printed.end()) << "the last combo pair is lost";
        EXPECT_LE(lastPair->box.right(), sheet.width());
    }
}
