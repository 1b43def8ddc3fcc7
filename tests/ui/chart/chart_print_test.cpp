// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the chart when there is no printer: the pages are saved as one new
// PDF in the documents folder and a message says where. Its own process: the
// print server is looked up once per process, and this one must see none.

#include "chart_fixture.h"
#include "tests/support/no_print_server.h"

#include "pdf_probe.h"
#include "report/chart_page.h"
#include "ui/texts/chart_texts.h"
#include "ui/texts/print_messages.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
    typeGearList(FullGearSet);
    selectSixteenTpi();
    openChart();
    chooseSeries(IsoCoarse);
    const QString first = print();
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(QFileInfo(first).fileName(), "Chart.pdf");
    EXPECT_FALSE(chart().findChild<ChartPage*>()) << "no page is left behind";
    // Each row with its workshop answers on a line under it: half as many rows to a page.
    const int rowsPerPage = ChartPage::RowsPerPage / 2;
    EXPECT_EQ(pageCount(first), (chart().table->rowCount() + rowsPerPage - 1) / rowsPerPage);
    const QStringList printed = words(first);
    for (const char* word : {"Threading", "M8", "M10", "75-60-80-127", "Designation", "exact",
                             "WARNING!!!", "16", "Tpi", "127", "20/40", "any", "length"}) {
        EXPECT_TRUE(printed.contains(word)) << word;
    }

    const QString second = print();
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(QFileInfo(second).fileName(), "Chart (2).pdf");

    // The platform's print shortcut does the same.
    chart().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&chart()));
    QTest::keyClick(chart().series, Qt::Key_P, Qt::ControlModifier);
    ASSERT_NE(openMessage(), nullptr);
    takeMessage();
    EXPECT_TRUE(QFile::exists(QDir(documents).filePath("Chart (3).pdf")));
}

TEST_F(ChartPrintTest, ALongSeriesGoesOnSeveralPages) {
    openChart();
    chooseSeries(IsoFine);
    const int rows = chart().table->rowCount();
    const int rowsPerPage = ChartPage::RowsPerPage / 2; // rows with their answers' line
    ASSERT_GT(rows, rowsPerPage);
    const QString pdf = print();
    ASSERT_FALSE(pdf.isEmpty());
    const int pages = (rows + rowsPerPage - 1) / rowsPerPage;
    EXPECT_EQ(pageCount(pdf), pages);
    EXPECT_TRUE(words(pdf).contains(QString::number(pages))) << "the page number: 1 sur n";
}
