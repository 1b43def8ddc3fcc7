// SPDX-License-Identifier: GPL-3.0-or-later
// The page saved when there is no printer: on the locale's paper, and printed
// by the platform's print keys as by the print button.
#include "long_wait.h"
#include "report/page_render.h"
#include "tests/support/no_print_server.h"
#include "window_print_fixture.h"

#include <QDir>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(ReportPageSize, IsLetterWhereTheLocaleUsesItAndA4Elsewhere) {
    struct Case {
        QLocale locale;
        QPageSize::PageSizeId size;
    };
    const Case cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), QPageSize::Letter},
        {QLocale(QLocale::French, QLocale::Canada), QPageSize::Letter},
        {QLocale(QLocale::Spanish, QLocale::Mexico), QPageSize::Letter},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), QPageSize::A4},
        {QLocale(QLocale::French, QLocale::France), QPageSize::A4},
        {QLocale(QLocale::German, QLocale::Germany), QPageSize::A4},
        {QLocale(QLocale::Hungarian, QLocale::Hungary), QPageSize::A4},
        {QLocale::c(), QPageSize::A4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReportPageSize(c.locale).id(), c.size) << c.locale.name().toStdString();
    }
}

class SavedPage : public WindowPrintTest {
protected:
    static void SetUpTestSuite() {
        WindowPrintTest::SetUpTestSuite();
        UseNoPrintServer();
    }

    // Presses the platform's print keys on the window and returns the PDF
    // that was saved, once its message is closed.
    QString printByKeys() {
        const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        const QStringList before = documents.entryList({QStringLiteral("*.pdf")}, QDir::Files);
        window().activateWindow();
        if (!QTest::qWaitForWindowActive(&window(), LongWaitMilliseconds)) {
            ADD_FAILURE() << "the window did not become active";
            return {};
        }
        const QKeySequence print(QKeySequence::Print);
        QTest::keyClick(window().windowHandle(), Qt::Key(print[0].key()),
                        print[0].keyboardModifiers());
        if (!openMessage()) {
            ADD_FAILURE() << "the print keys printed nothing";
            return {};
        }
        takeMessage();
        for (const QString& name : documents.entryList({QStringLiteral("*.pdf")}, QDir::Files)) {
            if (!before.contains(name)) {
                return documents.filePath(name);
            }
        }
        ADD_FAILURE() << "no new PDF";
        return {};
    }
};

// The page size line of pdfinfo: "Page size:  612 x 792 pts (letter)".
QString paperOf(const QString& pdf) {
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(LongWaitMilliseconds);
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n')) {
        if (line.startsWith(QStringLiteral("Page size:"))) {
            return line.section(u'(', 1).section(u')', 0, 0);
        }
    }
    return {};
}

TEST_F(SavedPage, ThePrintKeysSaveThePageOnTheLocalesPaper) {
    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    struct Case {
        QLocale locale;
        const char* paper;
    };
    for (const Case& c : {Case{QLocale(QLocale::English, QLocale::UnitedStates), "letter"},
                          Case{QLocale(QLocale::German, QLocale::Germany), "A4"}}) {
        SCOPED_TRACE(c.locale.name().toStdString());
        const LocaleScope locale(c.locale);
        const QString pdf = printByKeys();
        ASSERT_FALSE(pdf.isEmpty());
        EXPECT_EQ(paperOf(pdf), QString::fromLatin1(c.paper));
    }
}

} // namespace
