// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the chart on the test run's own print server: the default printer,
// a cups-pdf queue, gets the chart's rows and, on a sheet after them, the
// selected row's train drawn on its banjo, its texts as text.

#include "chart_fixture.h"
#include "cups_jobs.h"
#include "long_wait.h"
#include "pdf_probe.h"

#include "calc/thread_series.h"

#include <QFile>
#include <QPrinterInfo>
#include <QRandomGenerator>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using ChartCupsPrinting = OnCupsPdfPrinter<ChartTest>;

TEST_F(ChartCupsPrinting, TheSelectedRowsDrawingIsPrintedAfterTheRows) {
    const QString printer = QPrinterInfo::defaultPrinter().printerName();
    const int last = LastJob(printer);
    choose(window().Option6);
    openChartOnFullGears();
    // A pitch of its own, whose designation finds this job among any others.
    // From 0.2 mm up every pitch has a train on these gears; just above
    // 0.1 mm (0.101 to 0.1031 mm) none comes within one per cent.
    const QString pitch =
        QStringLiteral("0.%1mm").arg(QRandomGenerator::global()->bounded(20000, 100000));
    chooseSeries(static_cast<int>(calc::AllThreadSeries.size()));
    typeText(chart().ownPitches, pitch);
    QTest::keyClick(chart().ownPitches, Qt::Key_Return);
    waitForChart();
    ASSERT_EQ(chart().table->rowCount(), 1);
    const QString mark = chart().table->item(0, 0)->text().section(u' ', 0, 0);
    clickCell(0, 0);
    const calc::ChartRow& row = chart().rows().front();
    ASSERT_TRUE(row.best);

    QTest::mouseClick(chart().print, Qt::LeftButton);
    if (openMessage()) {
        const QString text = takeMessage();
        FAIL() << "the chart was not sent to " << printer.toStdString() << ": "
               << text.toStdString();
    }
    const std::optional<int> job = WaitForJob(printer, last, mark);
    ASSERT_TRUE(job) << "no finished job with the chart after " << LongWaitMilliseconds << " ms\n"
                     << JobListing();
    const QString drawing = PdfPageText(JobFile(*job), 2);
    EXPECT_TRUE(drawing.contains(mark + ": A " + QString::number(row.best->A)))
        << drawing.toStdString();
    EXPECT_TRUE(drawing.contains("D " + QString::number(row.best->D))) << drawing.toStdString();
    EXPECT_TRUE(drawing.contains("Page 2 of 2")) << drawing.toStdString();

    const QString sheet = PrintedSheet(*job);
    EXPECT_FALSE(sheet.isEmpty()) << "cups-pdf left no file for job " << *job;
    QFile::remove(sheet);
}

} // namespace
