// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/page_render.h"

#include "toolkit/twips.h"

#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <iterator>

namespace {

// The page's pixels are those of the 96-dpi design: 15 twips to the pixel.
constexpr qreal DesignPixelsPerInch = qreal(toolkit::TwipsPerInch) / toolkit::TwipsPerPixel;

// The countries whose paper is Letter (as the Unicode locale data lists them).
constexpr QLocale::Territory LetterTerritories[] = {
    QLocale::UnitedStates, QLocale::Canada,    QLocale::PuertoRico, QLocale::Mexico,
    QLocale::Belize,       QLocale::Chile,     QLocale::Colombia,   QLocale::CostaRica,
    QLocale::ElSalvador,   QLocale::Guatemala, QLocale::Nicaragua,  QLocale::Panama,
    QLocale::Philippines,  QLocale::Venezuela,
};

} // namespace

QPageSize ReportPageSize(const QLocale& locale) {
    const bool letter = locale.measurementSystem() == QLocale::ImperialUSSystem ||
                        std::find(std::begin(LetterTerritories), std::end(LetterTerritories),
                                  locale.territory()) != std::end(LetterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

bool RenderPagesTo(const std::vector<QWidget*>& pages, QPagedPaintDevice& device) {
    // A document of pages wider than high goes on landscape sheets.
    if (!pages.empty() && pages.front()->width() > pages.front()->height()) {
        device.setPageOrientation(QPageLayout::Landscape);
    }
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (i > 0 && !device.newPage()) {
            return false;
        }
        // render() works on a page that was never shown: it polishes the page
        // and its children itself and creates no window.
        QPicture picture;
        pages[i]->render(&picture, QPoint(), QRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
        // Playing a picture scales it from the picture's resolution (the
        // screen's logical dpi) to the device's; what is left is the step from
        // the screen's dpi to the design's, so that 1440 twips come out as one inch.
        painter.save();
        painter.scale(picture.logicalDpiX() / DesignPixelsPerInch,
                      picture.logicalDpiY() / DesignPixelsPerInch);
        painter.drawPicture(0, 0, picture);
        painter.restore();
    }
    return painter.end();
}

bool RenderReportTo(QWidget& page, QPagedPaintDevice& device) {
    return RenderPagesTo({&page}, device);
}
