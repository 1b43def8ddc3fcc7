// SPDX-License-Identifier: GPL-3.0-or-later
// Lines, frames, shape outlines and label borders at the run's scale factor
// (QT_SCALE_FACTOR, set by CTest before the application starts): found whole
// and single in the pixels of the window, of the page as the screen draws it,
// and of the saved page.
#include "pdf_probe.h"
#include "report/pdf_file.h"
#include "tests/support/no_print_server.h"
#include "window_print_fixture.h"

#include <QDir>
#include <QPrinterInfo>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>

namespace {

enum class Side { Top, Bottom, Left, Right };

// One edge of a control, checked from `from` to `to` of its length.
struct Edge {
    const char* control;
    Side side;
    double from = 0.1;
    double to = 0.9;
    int width = 1; // in pixels of the design
};

// Black ink: the lines are black, the texts and the coloured grounds are not
// (red has a grey level of 76, and is told apart here).
bool ink(QRgb pixel, int darkest) {
    return qRed(pixel) < darkest && qGreen(pixel) < darkest && qBlue(pixel) < darkest;
}

// The rows (or columns) near where an edge should lie that are inked along
// its length; `place` is the edge's line in device pixels.
std::vector<int> inkedLines(const QImage& image, const QRectF& place, Side side, const Edge& e,
                            int darkest) {
    const bool across = side == Side::Top || side == Side::Bottom;
    const double at = side == Side::Top      ? place.top()
                      : side == Side::Bottom ? place.bottom() - 1
                      : side == Side::Left   ? place.left()
                                             : place.right() - 1;
    const double start = across ? place.left() : place.top();
    const double length = across ? place.width() : place.height();
    std::vector<int> inked;
    for (int line = int(std::floor(at)) - 3; line <= int(std::ceil(at)) + 3; ++line) {
        int total = 0;
        int dark = 0;
        for (int along = int(start + e.from * length); along < int(start + e.to * length);
             ++along) {
            const QPoint p = across ? QPoint(along, line) : QPoint(line, along);
            if (!image.rect().contains(p)) {
                continue;
            }
            ++total;
            dark += ink(image.pixel(p), darkest) ? 1 : 0;
        }
        if (total > 0 && dark >= 0.9 * total) {
            inked.push_back(line);
        }
    }
    return inked;
}

// The edge is drawn, in one piece, no thicker than its width at this scale.
void expectWholeAndSingle(const QImage& image, const QRectF& place, const Edge& e, qreal scale) {
    const std::vector<int> lines = inkedLines(image, place, e.side, e, 60);
    ASSERT_FALSE(lines.empty()) << "missing";
    EXPECT_EQ(lines.back() - lines.front() + 1, int(lines.size())) << "doubled";
    EXPECT_LE(int(lines.size()), int(std::ceil(e.width * scale))) << "too thick";
}

const Edge WindowEdges[] = {
    {"Frame4", Side::Top, 0.05, 0.25}, // its right part lies behind Label4
    {"Frame4", Side::Bottom},
    {"Frame4", Side::Left},
    {"Frame4", Side::Right, 0.2, 0.9},
    {"Frame3", Side::Bottom},
    {"Frame3", Side::Left},
    {"GS", Side::Bottom},
    {"GS", Side::Left},
    {"Label4", Side::Left},
    {"Label4", Side::Bottom},
    {"Label2(3)", Side::Top},
    {"Label2(3)", Side::Bottom},
    {"Label2(3)", Side::Left},
    {"Label2(3)", Side::Right},
    {"Label1(5)", Side::Top, 0.2, 0.8},
    {"RP", Side::Right},
    {"Shape1(1)", Side::Left, 0.1, 0.9, 2},
    {"Line4", Side::Top, 0.05, 0.95},
    {"Line3(0)", Side::Left, 0.05, 0.95},
    {"Line3(1)", Side::Left, 0.05, 0.95},
};

const Edge PageEdges[] = {
    {"Avert", Side::Top},
    {"Avert", Side::Bottom},
    {"Avert", Side::Left},
    {"Avert", Side::Right},
    {"RP", Side::Top},
    {"RP", Side::Bottom},
    {"Label1(13)", Side::Left},
    {"Line5", Side::Top},
    {"Line4", Side::Top, 0.05, 0.95},
    {"Line3(0)", Side::Left, 0.05, 0.95},
    {"Line3(1)", Side::Left, 0.05, 0.95},
};

const char* const Arrows[] = {"Line1(0)", "Line2(0)", "Line1(1)", "Line2(1)"};

class ScaleRendering : public WindowPrintTest {
protected:
    static void SetUpTestSuite() {
        WindowPrintTest::SetUpTestSuite();
        UseNoPrintServer();
    }

    // Where a control of `form` lies in device pixels of an image of the form.
    static QRectF inDevicePixels(QWidget& form, const char* name, qreal scale) {
        const QWidget* control = form.findChild<QWidget*>(QLatin1String(name));
        EXPECT_NE(control, nullptr) << name;
        if (!control) {
            return {};
        }
        const QRect logical(control->mapTo(&form, QPoint(0, 0)), control->size());
        return QRectF(QPointF(logical.topLeft()) * scale, QSizeF(logical.size()) * scale);
    }

    // Each arrow head has ink along its diagonal.
    static void expectArrows(const QImage& image, QWidget& form, qreal scale) {
        for (const char* arrow : Arrows) {
            const QRect box = inDevicePixels(form, arrow, scale).toAlignedRect();
            int dark = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x) {
                    dark += ink(image.pixel(x, y), 60) ? 1 : 0;
                }
            }
            EXPECT_GE(dark, box.width()) << arrow << " is missing or broken";
        }
    }
};

TEST_F(ScaleRendering, TheWindowsLinesAndBordersAreWholeAndSingle) {
    const qreal scale = window().devicePixelRatioF();
    SCOPED_TRACE("scale " + std::to_string(scale));
    const QImage image = window().grab().toImage();
    ASSERT_EQ(image.width(), qRound(window().width() * scale));
    for (const Edge& e : WindowEdges) {
        SCOPED_TRACE(std::string(e.control) + " side " + std::to_string(int(e.side)));
        expectWholeAndSingle(image, inDevicePixels(window(), e.control, scale), e, scale);
    }
    expectArrows(image, window(), scale);
}

TEST_F(ScaleRendering, ThePagesLinesAndBordersAreWholeOnScreenAndWhenSaved) {
    Rapport& form = page();
    const qreal scale = window().devicePixelRatioF();
    QPixmap screen(form.size() * scale);
    screen.setDevicePixelRatio(scale);
    form.render(&screen);
    const QImage image = screen.toImage();
    for (const Edge& e : PageEdges) {
        SCOPED_TRACE(std::string("screen: ") + e.control + " side " + std::to_string(int(e.side)));
        expectWholeAndSingle(image, inDevicePixels(form, e.control, scale), e, scale);
    }
    expectArrows(image, form, scale);

    ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull());
    const QDir documents(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    click(window().Imprimer);
    takeMessage();
    const QStringList saved = documents.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(saved.size(), 1);
    constexpr int Dpi = 150;
    const QImage sheet = PdfPageImage(documents.filePath(saved.first()), Dpi);
    ASSERT_FALSE(sheet.isNull());
    // One pixel of the design is 1/96 inch on the sheet.
    const qreal pixelsPerDesignPixel = Dpi / 96.0;
    const QPointF origin = ReportPdfLayout().paintRectPoints().topLeft() * (Dpi / 72.0);
    for (const Edge& e : PageEdges) {
        SCOPED_TRACE(std::string("sheet: ") + e.control + " side " + std::to_string(int(e.side)));
        const QRectF place =
            inDevicePixels(form, e.control, pixelsPerDesignPixel).translated(origin);
        EXPECT_FALSE(inkedLines(sheet, place, e.side, e, 100).empty()) << "missing";
    }
}

} // namespace
