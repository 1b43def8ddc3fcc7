// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print server: the test run's own, whose default
// printer is a cups-pdf queue (tests/report/private_cups.sh). The server keeps
// each job's file, so the text of what was sent can be read back, and cups-pdf
// leaves the printed sheet in the user's PDF folder.
#include "cups_jobs.h"
#include "long_wait.h"
#include "pdf_probe.h"
#include "report/rapport.h"
#include "report/report_printer.h"
#include "sample_page.h"
#include "toolkit/fonts.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrinterInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <optional>

namespace {

class CupsPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit::installFontSubstitutions();
        if (const QString missing = PrintServerMissing(); !missing.isEmpty()) {
            SKIP_OR_FAIL(missing.toStdString());
        }
    }
};

TEST_F(CupsPrinting, DefaultPrinterGetsThePageWithItsTexts) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const QString printer = info.printerName();
    // Never put paper through a real printer: only a cups-pdf queue will do.
    if (const QString refused = DefaultPrinterNotCupsPdf(); !refused.isEmpty()) {
        SKIP_OR_FAIL(refused.toStdString());
    }
    const int last = LastJob(printer);

    const QString mark = UniqueMark();
    Rapport page;
    FillSample(page, mark);
    const PrintOutcome outcome = PrintReport(page);
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::Printed) << outcome.reason.toStdString();
    EXPECT_EQ(outcome.printer, printer);
    EXPECT_FALSE(page.isVisible());

    const std::optional<int> job = WaitForJob(printer, last, mark);
    ASSERT_TRUE(job) << "no finished job with the page after " << LongWaitMilliseconds << " ms\n"
                     << JobListing();

    // What was sent: every text of the page, in its place on the printer's sheet.
    const QPointF origin = SheetOrigin(info);
    EXPECT_TRUE(WordsInPlace(page, PdfWords(JobFile(*job)), origin));

    // What came out: a sheet inked where the page was designed to be.
    const QString sheet = PrintedSheet(*job);
    ASSERT_FALSE(sheet.isEmpty()) << "cups-pdf left no file for job " << *job;
    const QImage image = PdfPageImage(sheet, 72);
    ASSERT_FALSE(image.isNull());
    const QRect ink = InkBounds(image);
    ASSERT_FALSE(ink.isEmpty()) << "the printed sheet is blank";
    const QRectF expected = DesignInkPoints().translated(origin);
    EXPECT_NEAR(ink.left(), expected.left(), 3);
    EXPECT_NEAR(ink.top(), expected.top(), 3);
    EXPECT_NEAR(ink.right() + 1, expected.right(), 3);
    EXPECT_NEAR(ink.bottom() + 1, expected.bottom(), 3);
    QFile::remove(sheet);
}

// Sets an environment variable for one scope and puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name), saved_(qgetenv(name)), wasSet_(qEnvironmentVariableIsSet(name)) {
        qputenv(name_, value);
    }
    ~ScopedVariable() {
        if (wasSet_) {
            qputenv(name_, saved_);
        } else {
            qunsetenv(name_);
        }
    }

private:
    const char* name_;
    QByteArray saved_;
    bool wasSet_;
};

// A print queue of its own for one test, taken away afterwards.
class TemporaryQueue {
public:
    explicit TemporaryQueue(const QString& name) : name_(name) {
        QProcess lpadmin;
        lpadmin.start(QStringLiteral("lpadmin"),
                      OnPrintServer({"-p", name_, "-v", "cups-pdf:/", "-P",
                                     "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"}));
        made_ = lpadmin.waitForFinished(LongWaitMilliseconds) && lpadmin.exitCode() == 0;
    }
    ~TemporaryQueue() {
        if (made_) {
            RunTool(QStringLiteral("lpadmin"), OnPrintServer({"-x", name_}));
        }
    }
    bool made() const { return made_; }

private:
    QString name_;
    bool made_ = false;
};

TEST_F(CupsPrinting, PrinterThatRefusesJobsIsAFailureNotAPrint) {
    const QString queue =
        QStringLiteral("VortanRefusing%1").arg(QCoreApplication::applicationPid());
    TemporaryQueue refusing(queue);
    if (!refusing.made()) {
        SKIP_OR_FAIL("cannot add a print queue with lpadmin: run as root");
    }
    RunTool(QStringLiteral("cupsreject"), OnPrintServer({queue}));
    // The CUPS library takes the default destination from PRINTER first.
    const ScopedVariable printerVariable("PRINTER", queue.toUtf8());
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), queue);

    Rapport page;
    FillSample(page);
    const PrintOutcome outcome = PrintReport(page);

    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::PrinterRefused);
    EXPECT_EQ(outcome.printer, queue);
    // The server's own words come back as they were given.
    EXPECT_TRUE(outcome.reason.contains(QStringLiteral("not accepting")))
        << outcome.reason.toStdString();
    EXPECT_FALSE(page.isVisible());
}

} // namespace
