// Printing through the real print server. The default printer is the cups-pdf
// queue set up by scripts/start-cups.sh; the server keeps each job's file, so
// the text of what was sent can be read back, and cups-pdf leaves the printed
// sheet in the user's PDF folder.
#include "pdf_probe.h"
#include "report/rapport.h"
#include "report/report_printer.h"
#include "sample_page.h"
#include "ui/toolkit/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <set>

namespace {

const QString SpoolFolder = QStringLiteral("/var/spool/cups");
constexpr int JobWaitMs = 20000;

// Without a print server a developer may skip this test; CI must not.
#define SKIP_OR_FAIL(why)                                                                          \
    do {                                                                                           \
        if (!qEnvironmentVariableIsEmpty("CI")) {                                                  \
            FAIL() << why;                                                                         \
        }                                                                                          \
        GTEST_SKIP() << why;                                                                       \
    } while (false)

QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(10000);
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

// Job numbers of one printer, from `lpstat -W which -o printer`.
std::set<int> jobs(const QString& printer, const char* which) {
    const QRegularExpression line(
        QStringLiteral("^%1-(\\d+)\\s").arg(QRegularExpression::escape(printer)),
        QRegularExpression::MultilineOption);
    std::set<int> numbers;
    const QString listing = run(QStringLiteral("lpstat"), {"-W", which, "-o", printer});
    for (const QRegularExpressionMatch& m : line.globalMatch(listing)) {
        numbers.insert(m.captured(1).toInt());
    }
    return numbers;
}

// The document of a job as the server received it.
QString jobFile(int job) {
    return QDir(SpoolFolder).filePath(QStringLiteral("d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

bool holdsWord(const std::vector<PdfWord>& words, const QString& text) {
    return std::any_of(words.begin(), words.end(),
                       [&](const PdfWord& word) { return word.text == text; });
}

// Waits for a finished job after `last` whose document carries `mark`.
std::optional<int> waitForJob(const QString& printer, int last, const QString& mark) {
    QElapsedTimer clock;
    clock.start();
    std::set<int> seen;
    while (clock.elapsed() < JobWaitMs) {
        for (int job : jobs(printer, "completed")) {
            if (job > last && !seen.count(job)) {
                seen.insert(job);
                if (holdsWord(PdfWords(jobFile(job)), mark)) {
                    return job;
                }
            }
        }
        QThread::msleep(200);
    }
    return std::nullopt;
}

// The sheet that cups-pdf made of a job: <home>/PDF/<title>-job_<n>.pdf.
QString printedSheet(int job) {
    const passwd* user = getpwuid(getuid());
    const QDir out(QDir(QString::fromLocal8Bit(user ? user->pw_dir : "")).filePath("PDF"));
    const QStringList found = out.entryList(
        {QStringLiteral("*-job_%1.pdf").arg(job), QStringLiteral("job_%1-*.pdf").arg(job)},
        QDir::Files);
    return found.isEmpty() ? QString() : out.filePath(found.first());
}

class CupsPrinting : public ::testing::Test {
protected:
    void SetUp() override {
        toolkit::installFontSubstitutions();
        if (QPrinterInfo::defaultPrinter().isNull()) {
            SKIP_OR_FAIL("no print server or no default printer: start them with "
                         "scripts/start-cups.sh");
        }
        if (!QFileInfo(SpoolFolder).isExecutable()) {
            SKIP_OR_FAIL("cannot read the job files in /var/spool/cups: run as root");
        }
    }
};

TEST_F(CupsPrinting, DefaultPrinterGetsThePageWithItsTexts) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const QString printer = info.printerName();
    // Never put paper through a real printer: only a cups-pdf queue will do.
    if (!run(QStringLiteral("lpstat"), {"-v", printer}).contains(QStringLiteral(": cups-pdf:"))) {
        SKIP_OR_FAIL("the default printer \"" << printer.toStdString()
                                              << "\" is not a cups-pdf queue: set one up with "
                                                 "scripts/start-cups.sh");
    }
    const std::set<int> before = jobs(printer, "all");
    const int last = before.empty() ? 0 : *before.rbegin();

    const QString mark = QUuid::createUuid().toString(QUuid::Id128).left(12);
    Rapport page;
    FillSample(page, mark);
    const PrintOutcome outcome = PrintReport(page);
    ASSERT_EQ(outcome.kind, PrintOutcome::Kind::Printed) << outcome.detail.toStdString();
    EXPECT_EQ(outcome.detail, printer);
    EXPECT_FALSE(page.isVisible());

    const std::optional<int> job = waitForJob(printer, last, mark);
    ASSERT_TRUE(job) << "no finished job with the page after " << JobWaitMs << " ms\n"
                     << run(QStringLiteral("lpstat"), {"-W", "all", "-o", "-p"}).toStdString();

    // What was sent: every text of the page, in its place on the printer's sheet.
    const QPointF origin =
        QPrinter(info, QPrinter::HighResolution).pageLayout().paintRectPoints().topLeft();
    EXPECT_TRUE(WordsInPlace(page, PdfWords(jobFile(*job)), origin));

    // What came out: a sheet inked where the page was designed to be.
    const QString sheet = printedSheet(*job);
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
        lpadmin.start(QStringLiteral("lpadmin"), {"-p", name_, "-v", "cups-pdf:/", "-P",
                                                  "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"});
        made_ = lpadmin.waitForFinished(10000) && lpadmin.exitCode() == 0;
    }
    ~TemporaryQueue() {
        if (made_) {
            run(QStringLiteral("lpadmin"), {"-x", name_});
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
    run(QStringLiteral("cupsreject"), {queue});
    // The CUPS library takes the default destination from PRINTER first.
    const ScopedVariable printerVariable("PRINTER", queue.toUtf8());
    ASSERT_EQ(QPrinterInfo::defaultPrinter().printerName(), queue);

    Rapport page;
    FillSample(page);
    const PrintOutcome outcome = PrintReport(page);

    EXPECT_EQ(outcome.kind, PrintOutcome::Kind::Failed);
    EXPECT_TRUE(outcome.detail.contains(queue)) << outcome.detail.toStdString();
    EXPECT_TRUE(outcome.detail.contains(QStringLiteral("not accepting")))
        << outcome.detail.toStdString();
    EXPECT_FALSE(page.isVisible());
}

} // namespace
