// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reading back what the print server received: its job list, the document of
// a job as it arrived, and the sheet that the cups-pdf printer made of it.

#include "skip_or_fail.h"

#include <QPointF>
#include <QPrinterInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

// Why printing to the server and reading its job files cannot be tested here,
// with what to do about it; empty when it can.
QString PrintServerMissing();

// Why the default printer must not be printed on by a test: it is not a
// cups-pdf queue, and might put paper through a real printer. Empty when it is one.
QString DefaultPrinterNotCupsPdf();

// A fixture that runs its tests only where they can print on the test run's
// own server with a cups-pdf queue as its default printer, so that no test
// puts paper through a real printer; elsewhere SKIP_OR_FAIL says why.
template <class Fixture> class OnCupsPdfPrinter : public Fixture {
protected:
    void SetUp() override {
        if (const QString missing = PrintServerMissing(); !missing.isEmpty()) {
            SKIP_OR_FAIL(missing.toStdString());
        }
        if (const QString refused = DefaultPrinterNotCupsPdf(); !refused.isEmpty()) {
            SKIP_OR_FAIL(refused.toStdString());
        }
        Fixture::SetUp();
    }
};

// Runs a command line tool and returns what it wrote, both streams.
QString RunTool(const QString& program, const QStringList& arguments);

// The arguments of a CUPS client tool (lpstat, lpadmin, cupsreject, ...) with
// the test run's own server named first (-h), so that no call of a test can
// reach the system's print server, whatever the environment says.
QStringList OnPrintServer(const QStringList& arguments);

// Job numbers of one printer, from `lpstat -W which -o printer`.
std::set<int> PrinterJobs(const QString& printer, const char* which);
// The highest job number the printer has had, 0 for none.
int LastJob(const QString& printer);

// The document of a job as the server received it.
QString JobFile(int job);

// Waits for a finished job after `last` whose document holds the word `mark`,
// LongWaitMilliseconds at most.
std::optional<int> WaitForJob(const QString& printer, int last, const QString& mark);

// The server's jobs and printers as lpstat lists them, for a failure message.
std::string JobListing();

// Where the printable area of the printer's sheet begins, in points: a page
// printed there has its texts this far from the sheet's top left.
QPointF SheetOrigin(const QPrinterInfo& printer);

// The sheet that cups-pdf made of a job, in the user's PDF folder; empty if none.
QString PrintedSheet(int job);

// A word that no other print holds, to find one's own job among the others.
QString UniqueMark();
