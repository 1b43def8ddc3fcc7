// SPDX-License-Identifier: GPL-3.0-or-later
// Printing with no printer at all: the page becomes a new PDF file in the
// user's documents folder, and nothing that is there already is touched.
#include "file_bytes.h"
#include "pdf_probe.h"
#include "report/pdf_file.h"
#include "report/rapport.h"
#include "report/report_printer.h"
#include "sample_page.h"
#include "tests/support/no_print_server.h"
#include "toolkit/fonts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class NoPrinter : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        UseNoPrintServer();
        QStandardPaths::setTestModeEnabled(true);
        toolkit::installFontSubstitutions();
    }

    void SetUp() override {
        ASSERT_TRUE(home.isValid());
        savedHome = qgetenv("HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull())
            << "a default printer is still visible: the print would not take the no-printer road";
        FillSample(page);
    }

    void TearDown() override { qputenv("HOME", savedHome); }

    QString documents() const { return home.filePath(QStringLiteral("Documents")); }
    QString inDocuments(const char* name) const {
        return QDir(documents()).filePath(QString::fromUtf8(name));
    }

    QTemporaryDir home;
    QByteArray savedHome;
    Rapport page;
};

TEST_F(NoPrinter, DocumentsFolderIsTheUsersOwn) {
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents());
}

TEST_F(NoPrinter, EachPrintBecomesANewPdfInDocuments) {
    ASSERT_FALSE(QFileInfo::exists(documents()));

    const PrintOutcome first = PrintReport(page);
    ASSERT_EQ(first.kind, PrintOutcome::Kind::SavedAsPdf);
    EXPECT_EQ(first.path, inDocuments("Rapport.pdf"));
    const QPointF origin = ReportPdfLayout().paintRectPoints().topLeft();
    EXPECT_TRUE(WordsInPlace(page, PdfWords(first.path), origin));
    const QByteArray firstBytes = FileBytes(first.path);

    page.Gear_A[0]->setText(QStringLiteral("72"));
    const PrintOutcome second = PrintReport(page);
    ASSERT_EQ(second.kind, PrintOutcome::Kind::SavedAsPdf);
    EXPECT_EQ(second.path, inDocuments("Rapport (2).pdf"));
    EXPECT_TRUE(WordsInPlace(page, PdfWords(second.path), origin));

    EXPECT_EQ(FileBytes(first.path), firstBytes) << "the first file was written over";
    EXPECT_FALSE(page.isVisible());
}

TEST_F(NoPrinter, NeverOpensWhatIsAlreadyThere) {
    ASSERT_TRUE(QDir().mkpath(documents()));
    write(inDocuments("Rapport.pdf"), "the user's own file");
    // A link to nowhere takes its name too: following it would create its target.
    const QString target = home.filePath(QStringLiteral("elsewhere.pdf"));
    ASSERT_TRUE(QFile::link(target, inDocuments("Rapport (2).pdf")));

    const PrintOutcome outcome = PrintReport(page);
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::SavedAsPdf);
    EXPECT_EQ(outcome.path, inDocuments("Rapport (3).pdf"));
    EXPECT_FALSE(PdfWords(outcome.path).empty());

    EXPECT_EQ(FileBytes(inDocuments("Rapport.pdf")), QByteArray("the user's own file"));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(QFileInfo(inDocuments("Rapport (2).pdf")).isSymLink());
}

TEST_F(NoPrinter, FailsNamingTheFolderWhenTheDocumentsFolderCannotBeMade) {
    write(documents(), "a file where the folder should be");

    const PrintOutcome outcome = PrintReport(page);
    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::FolderNotMade);
    EXPECT_EQ(outcome.path, documents());
    EXPECT_EQ(FileBytes(documents()), QByteArray("a file where the folder should be"));
    EXPECT_FALSE(page.isVisible());
}

} // namespace
