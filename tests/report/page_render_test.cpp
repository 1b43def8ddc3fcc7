// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the report page onto a printer: text stays text, at the design size,
// at the top left of the printable area, without the page ever being shown.
#include "pdf_probe.h"
#include "report/page_render.h"
#include "report/rapport.h"
#include "sample_page.h"
#include "toolkit/fonts.h"

#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class PageRendering : public ::testing::Test {
protected:
    static void SetUpTestSuite() { toolkit::installFontSubstitutions(); }

    void SetUp() override {
        ASSERT_TRUE(folder.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }

    // Where the page's top left lands on the sheet, in points.
    QPointF origin() const { return printer.pageLayout().paintRectPoints().topLeft(); }

    QTemporaryDir folder;
    QString pdf = folder.filePath(QStringLiteral("page.pdf"));
    QPrinter printer{QPrinter::HighResolution};
    Rapport page;
};

TEST_F(PageRendering, PdfHoldsEveryTextInItsPlace) {
    FillSample(page);
    page.hide(); // kept hidden explicitly, as its owner does; elsewhere it is only never shown
    ASSERT_TRUE(RenderReportTo(page, printer));

    EXPECT_TRUE(WordsInPlace(page, PdfWords(pdf), origin()));
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(page.testAttribute(Qt::WA_WState_Created)) << "no window was made for it";
}

TEST_F(PageRendering, InkCoversTheDesignAreaAtOneInchPer1440Twips) {
    FillSample(page);
    ASSERT_TRUE(RenderReportTo(page, printer));

    constexpr int Dpi = 144; // two pixels to the point
    const QImage sheet = PdfPageImage(pdf, Dpi);
    ASSERT_FALSE(sheet.isNull());
    const QRect ink = InkBounds(sheet);
    ASSERT_FALSE(ink.isEmpty()) << "the sheet is blank";
    const QRectF expected = DesignInkPoints().translated(origin());
    const qreal scale = Dpi / 72.0;
    EXPECT_NEAR(ink.left(), expected.left() * scale, 3);
    EXPECT_NEAR(ink.top(), expected.top() * scale, 3);
    EXPECT_NEAR(ink.right() + 1, expected.right() * scale, 3);
    EXPECT_NEAR(ink.bottom() + 1, expected.bottom() * scale, 3);
}

TEST_F(PageRendering, EmptyRowsPrintAsEmptyBoxesUnderTheHeadings) {
    ASSERT_TRUE(RenderReportTo(page, printer));

    const std::vector<PdfWord> words = PdfWords(pdf);
    EXPECT_TRUE(WordsInPlace(page, words, origin()));
    // Nothing is written inside the rows, from the number column rightwards.
    const QRectF rows = QRectF(QPointF(2040 / 20.0, 2880 / 20.0), QPointF(6705 / 20.0, 7035 / 20.0))
                            .translated(origin());
    for (const PdfWord& word : words) {
        EXPECT_FALSE(rows.contains(word.box.center())) << word.text.toStdString();
    }
    EXPECT_FALSE(InkBounds(PdfPageImage(pdf, 72)).isEmpty()) << "the frames are drawn";
}

TEST_F(PageRendering, ReportsAPrinterThatCannotBeOpened) {
    printer.setOutputFileName(folder.filePath(QStringLiteral("missing/folder/page.pdf")));
    EXPECT_FALSE(RenderReportTo(page, printer));
    EXPECT_FALSE(page.isVisible());
}

} // namespace
