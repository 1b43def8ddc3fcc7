// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's export from the window onto a full disk: the window says that
// the file could not be saved and why, and the older file stays whole. The
// file system is a tmpfs of a few kilobytes (root only, small_file_system.h).
#include "chart_fixture.h"
#include "files/checked_file.h"
#include "skip_or_fail.h"
#include "small_file_system.h"
#include "ui/chart/write_failure_text.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>

namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

class FullDiskWindow : public ChartTest {
protected:
    void SetUp() override {
        if (!disk.problem().isEmpty()) {
            SKIP_OR_FAIL(disk.problem().toStdString());
        }
        ChartTest::SetUp();
    }

    SmallFileSystem disk{256};
};

TEST_F(FullDiskWindow, AChartExportedOntoAFullDiskIsReportedAndTheOlderFileKept) {
    const QString path = disk.filePath(QStringLiteral("chart.csv"));
    const QByteArray older(6000, 'o');
    ASSERT_FALSE(files::ReplaceFile(path, older).failed());
    openChart();
    waitForChart();
    disk.fill();

    QTest::mouseClick(chart().exportCsv, Qt::LeftButton);
    QFileDialog* dialog = nullptr;
    for (QFileDialog* d : chart().findChildren<QFileDialog*>(QStringLiteral("csvDialog"))) {
        dialog = d->isVisible() ? d : dialog;
    }
    ASSERT_NE(dialog, nullptr);
    // The name as the dialog gives it once the user has chosen it and agreed
    // to replace the file there.
    emit dialog->fileSelected(path);
    dialog->close();

    QMessageBox* box = openMessage();
    ASSERT_NE(box, nullptr);
    const ui::ChartTexts& texts = ui::FrenchChartTexts();
    EXPECT_EQ(box->text(),
              texts.csvFailed.arg(QDir::toNativeSeparators(path),
                                  ui::WriteFailureText(texts, files::WriteFailure::DiskFull)));
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    takeMessage();
    EXPECT_EQ(contents(path), older);
}

} // namespace
