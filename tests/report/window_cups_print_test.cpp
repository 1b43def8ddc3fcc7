// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through the main window on the real print server: a click on the
// print button sends the page to the default printer, a cups-pdf queue, with
// no message, and the job that the server received holds the two input lines
// and the nine rows that the table showed.
#include "cups_jobs.h"
#include "long_wait.h"
#include "pdf_probe.h"
#include "sample_page.h"
#include "window_print_fixture.h"

#include <QFile>
#include <QMessageBox>
#include <QPrinterInfo>

#include <gtest/gtest.h>

#include <optional>

namespace {

using WindowCupsPrinting = OnCupsPdfPrinter<WindowPrintTest>;

TEST_F(WindowCupsPrinting, TheDefaultPrinterGetsThePageWithTheRowsOnScreen) {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const QString printer = info.printerName();
    const int last = LastJob(printer);

    calculate(TwentyOneTrainsPitch);
    ASSERT_EQ(window().ResultCount, 21);
    scrollTo(11);
    // The lead screw box takes any text: a word of its own finds this job
    // among any others on the queue.
    const QString mark = UniqueMark();
    choose(window().Tpi6);
    type(window().vtpi, mark);

    click(window().Imprimer);
    if (openMessage()) {
        const QString text = takeMessage();
        FAIL() << "the print was not sent to " << printer.toStdString() << ": "
               << text.toStdString();
    }
    EXPECT_FALSE(page().isVisible());
    EXPECT_EQ(page().ls->caption(), mark + Blanks(11) + "F/po");
    EXPECT_EQ(page().ptc->caption(), "0.6" + Blanks(11) + "Métrique");
    EXPECT_EQ(pageRows(), tableRows());
    EXPECT_EQ(pageRow(0)[0], "12");
    EXPECT_EQ(pageRow(8)[0], "20");

    const std::optional<int> job = WaitForJob(printer, last, mark);
    ASSERT_TRUE(job) << "no finished job with the page after " << LongWaitMilliseconds << " ms\n"
                     << JobListing();

    // Every text of the page, the rows among them, in its place on the sheet.
    EXPECT_TRUE(WordsInPlace(page(), PdfWords(JobFile(*job)), SheetOrigin(info)));

    const QString sheet = PrintedSheet(*job);
    EXPECT_FALSE(sheet.isEmpty()) << "cups-pdf left no file for job " << *job;
    QFile::remove(sheet);
}

} // namespace
