// SPDX-License-Identifier: GPL-3.0-or-later
#include "cups_jobs.h"

#include "long_wait.h"
#include "pdf_probe.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <QUuid>

#include <pwd.h>
#include <unistd.h>

#include <algorithm>

namespace {

// The folder of the test run's own print server (tests/report/private_cups.sh).
QString serverFolder() {
    return qEnvironmentVariable("VORTAN_CUPS_DIR");
}

QString serverSocket() {
    return QDir(serverFolder()).filePath(QStringLiteral("cups.sock"));
}

QString spoolFolder() {
    return QDir(serverFolder()).filePath(QStringLiteral("spool"));
}

bool holdsWord(const std::vector<PdfWord>& words, const QString& text) {
    return std::any_of(words.begin(), words.end(),
                       [&](const PdfWord& word) { return word.text == text; });
}

} // namespace

QString PrintServerMissing() {
    if (serverFolder().isEmpty()) {
        return QStringLiteral("VORTAN_CUPS_DIR names no print server: run the printing tests "
                              "through ctest, which starts the test run's own");
    }
    const QString socket = serverSocket();
    if (!QFileInfo::exists(socket)) {
        return QStringLiteral("the test run's print server is not running (no %1): it is "
                              "started only by root, as cups-pdf prints only under a server run "
                              "by root; see the report_cups_start test's output")
            .arg(socket);
    }
    // The program prints where CUPS_SERVER points: it must be this server.
    if (qEnvironmentVariable("CUPS_SERVER") != socket) {
        return QStringLiteral("CUPS_SERVER does not name the test run's print server %1")
            .arg(socket);
    }
    if (QPrinterInfo::defaultPrinter().isNull()) {
        return QStringLiteral("the test run's print server has no default printer");
    }
    if (!QFileInfo(spoolFolder()).isExecutable()) {
        return QStringLiteral("cannot read the job files in %1").arg(spoolFolder());
    }
    return {};
}

QString DefaultPrinterNotCupsPdf() {
    const QString printer = QPrinterInfo::defaultPrinter().printerName();
    if (RunTool(QStringLiteral("lpstat"), OnPrintServer({"-v", printer}))
            .contains(QStringLiteral(": cups-pdf:"))) {
        return {};
    }
    return QStringLiteral("the default printer \"%1\" is not a cups-pdf queue").arg(printer);
}

QStringList OnPrintServer(const QStringList& arguments) {
    return QStringList{QStringLiteral("-h"), serverSocket()} + arguments;
}

QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(LongWaitMilliseconds);
    return QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError());
}

std::set<int> PrinterJobs(const QString& printer, const char* which) {
    const QRegularExpression line(
        QStringLiteral("^%1-(\\d+)\\s").arg(QRegularExpression::escape(printer)),
        QRegularExpression::MultilineOption);
    std::set<int> numbers;
    const QString listing =
        RunTool(QStringLiteral("lpstat"), OnPrintServer({"-W", which, "-o", printer}));
    for (const QRegularExpressionMatch& m : line.globalMatch(listing)) {
        numbers.insert(m.captured(1).toInt());
    }
    return numbers;
}

int LastJob(const QString& printer) {
    const std::set<int> all = PrinterJobs(printer, "all");
    return all.empty() ? 0 : *all.rbegin();
}

QString JobFile(int job) {
    return QDir(spoolFolder())
        .filePath(QStringLiteral("d%1-001").arg(job, 5, 10, QLatin1Char('0')));
}

std::optional<int> WaitForJob(const QString& printer, int last, const QString& mark) {
    QElapsedTimer clock;
    clock.start();
    std::set<int> seen;
    while (clock.elapsed() < LongWaitMilliseconds) {
        for (int job : PrinterJobs(printer, "completed")) {
            if (job > last && !seen.count(job)) {
                seen.insert(job);
                if (holdsWord(PdfWords(JobFile(job)), mark)) {
                    return job;
                }
            }
        }
        QThread::msleep(200);
    }
    return std::nullopt;
}

std::string JobListing() {
    return RunTool(QStringLiteral("lpstat"), OnPrintServer({"-W", "all", "-o", "-p"}))
        .toStdString();
}

QPointF SheetOrigin(const QPrinterInfo& printer) {
    return QPrinter(printer, QPrinter::HighResolution).pageLayout().paintRectPoints().topLeft();
}

QString PrintedSheet(int job) {
    // cups-pdf writes into <home>/PDF/ of the user from the password file, as
    // <title>-job_<n>.pdf.
    const passwd* user = getpwuid(getuid());
    const QDir out(QDir(QString::fromLocal8Bit(user ? user->pw_dir : "")).filePath("PDF"));
    const QStringList found = out.entryList(
        {QStringLiteral("*-job_%1.pdf").arg(job), QStringLiteral("job_%1-*.pdf").arg(job)},
        QDir::Files);
    return found.isEmpty() ? QString() : out.filePath(found.first());
}

QString UniqueMark() {
    return QUuid::createUuid().toString(QUuid::Id128).left(12);
}
