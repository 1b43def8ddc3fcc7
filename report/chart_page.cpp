// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/chart_page.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

// The sheet in twips: 7.3 by 10 inches, within the printable area of A4 and
// of Letter; turned for landscape.
constexpr int SheetWidth = 10500;
constexpr int SheetHeight = 14400;
constexpr int Margin = 120;
constexpr int TitleTop = 120;
constexpr int MachineTop = 480;
constexpr int MachineHeight = 420; // two lines: a long machine line wraps
constexpr int WarningTop = 930;
constexpr int WarningHeight = 480;
constexpr int HeadingTop = 1500;
constexpr int RowHeight = 300;
constexpr int FirstRowTop = HeadingTop + RowHeight + 60;
constexpr int FooterFromBottom = 420;
constexpr int CellPadding = 45; // each side of a cell's text

int footerTop(bool landscape) {
    return (landscape ? SheetWidth : SheetHeight) - FooterFromBottom;
}

// Each column as wide as the least width given and its widest text, heading included.
std::vector<int> measuredWidths(const ChartPageFrame& frame, const std::vector<QStringList>& rows) {
    const QFontMetrics body(ChartPage::bodyFont());
    const QFontMetrics heading(ChartPage::headingFont());
    std::vector<int> widths = frame.columnWidths;
    for (std::size_t c = 0; c < widths.size(); ++c) {
        const auto column = static_cast<qsizetype>(c);
        int pixels =
            column < frame.headings.size() ? heading.horizontalAdvance(frame.headings[column]) : 0;
        for (const QStringList& row : rows) {
            if (column < row.size()) {
                pixels = std::max(pixels, body.horizontalAdvance(row[column]));
            }
        }
        // One pixel more than the text, against rounding on the way to the sheet.
        widths[c] = std::max(widths[c], (pixels + 1) * toolkit::TwipsPerPixel + 2 * CellPadding);
    }
    return widths;
}

QRect twips(int left, int top, int width, int height) {
    return toolkit::twipsRect(left, top, width, height);
}

} // namespace

ChartPage::ChartPage(const ChartPageFrame& frame, std::vector<QStringList> rows, QString pageNumber,
                     std::optional<ChartPageDrawing> drawing)
    : frame_(frame), rows_(std::move(rows)), pageNumber_(std::move(pageNumber)),
      drawing_(std::move(drawing)) {
    setObjectName(QStringLiteral("ChartPage"));
    setAttribute(Qt::WA_DontShowOnScreen);
    setFont(bodyFont());
    toolkit::setBackground(this, toolkit::White);
    int columns = 0;
    for (const int width : frame_.columnWidths) {
        columns += width;
    }
    const bool turned = columns > SheetWidth - 2 * Margin;
    resize(toolkit::twipsToPixels(turned ? SheetHeight : SheetWidth),
           toolkit::twipsToPixels(turned ? SheetWidth : SheetHeight));
}

int ChartPage::RowsOnSheet(bool landscape, bool secondLines) {
    const int rows = (footerTop(landscape) - FirstRowTop) / RowHeight;
    return secondLines ? rows / 2 : rows;
}

QFont ChartPage::bodyFont() {
    QFont font = toolkit::designFont();
    font.setPixelSize(14); // 10.5 point on the 96-dpi design
    return font;
}

QFont ChartPage::headingFont() {
    QFont font = bodyFont();
    font.setBold(true);
    return font;
}

void ChartPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toolkit::Black);
    const int pageWidth = QWidget::width() * toolkit::TwipsPerPixel;
    const int width = pageWidth - 2 * Margin;

    painter.setFont(toolkit::boldFont(toolkit::FontSize::Medium));
    painter.drawText(twips(Margin, TitleTop, width, 300), Qt::AlignLeft | Qt::AlignVCenter,
                     frame_.title);
    painter.setFont(bodyFont());
    painter.drawText(twips(Margin, MachineTop, width, MachineHeight),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, frame_.machine);

    const QRect warning = twips(Margin, WarningTop, width, WarningHeight);
    painter.fillRect(warning, toolkit::LightYellow);
    painter.drawRect(warning.adjusted(0, 0, -1, -1));
    painter.setPen(toolkit::Red);
    painter.setFont(toolkit::boldFont(toolkit::FontSize::Small));
    painter.drawText(warning.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     frame_.warning);
    painter.setPen(toolkit::Black);

    if (drawing_) {
        paintDrawing(painter);
        painter.drawText(twips(Margin, footerTop(landscape()), width, 240),
                         Qt::AlignRight | Qt::AlignVCenter, pageNumber_);
        return;
    }

    auto drawRow = [&](const QStringList& cells, int top) {
        int left = Margin;
        const std::size_t columns =
            std::min(frame_.columnWidths.size(), static_cast<std::size_t>(cells.size()));
        for (std::size_t c = 0; c < columns; ++c) {
            const int columnWidth = frame_.columnWidths[c];
            painter.drawText(
                twips(left + CellPadding, top, columnWidth - 2 * CellPadding, RowHeight),
                Qt::AlignLeft | Qt::AlignVCenter, cells[static_cast<qsizetype>(c)]);
            left += columnWidth;
        }
    };
    painter.setFont(headingFont());
    drawRow(frame_.headings, HeadingTop);
    painter.setFont(bodyFont());
    const int lineY = toolkit::twipsToPixels(HeadingTop + RowHeight + 30);
    painter.drawLine(toolkit::twipsToPixels(Margin), lineY,
                     toolkit::twipsToPixels(pageWidth - Margin), lineY);
    const int rowPitch = frame_.secondLines ? 2 * RowHeight : RowHeight;
    const auto columns = static_cast<qsizetype>(frame_.columnWidths.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int top = FirstRowTop + static_cast<int>(r) * rowPitch;
        drawRow(rows_[r], top);
        if (frame_.secondLines && columns > 0 && rows_[r].size() > columns) {
            const int left = Margin + frame_.columnWidths[0];
            painter.drawText(
                twips(left + 45, top + RowHeight, pageWidth - Margin - left - 90, RowHeight),
                Qt::AlignLeft | Qt::AlignVCenter, rows_[r][columns]);
        }
    }

    painter.drawText(twips(Margin, footerTop(landscape()), width, 240),
                     Qt::AlignRight | Qt::AlignVCenter, pageNumber_);
}

void ChartPage::paintDrawing(QPainter& painter) const {
    const int pageWidth = QWidget::width() * toolkit::TwipsPerPixel;
    const int width = pageWidth - 2 * Margin;
    painter.setFont(headingFont());
    painter.drawText(twips(Margin, HeadingTop, width, RowHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     drawing_->heading);
    // The drawing as large as the sheet leaves room for, its shape kept.
    const QRectF room(
        twips(Margin, FirstRowTop, width, footerTop(landscape()) - FirstRowTop - 120));
    const QRectF picture = drawing_->picture.boundingRect();
    if (picture.isEmpty()) {
        return;
    }
    const double scale = std::min(room.width() / picture.width(), room.height() / picture.height());
    painter.save();
    painter.translate(room.topLeft());
    painter.scale(scale, scale);
    painter.drawPicture(QPointF(-picture.left(), -picture.top()), drawing_->picture);
    painter.restore();
}

std::vector<std::unique_ptr<ChartPage>>
MakeChartPages(const ChartPageFrame& frame, const std::vector<QStringList>& rows,
               const std::optional<ChartPageDrawing>& drawing) {
    ChartPageFrame measured = frame;
    measured.columnWidths = measuredWidths(frame, rows);
    int columns = 0;
    for (const int width : measured.columnWidths) {
        columns += width;
    }
    const int perPage =
        ChartPage::RowsOnSheet(columns > SheetWidth - 2 * Margin, frame.secondLines);
    const int rowPages = std::max(1, (static_cast<int>(rows.size()) + perPage - 1) / perPage);
    const int count = rowPages + (drawing ? 1 : 0);
    std::vector<std::unique_ptr<ChartPage>> pages;
    for (int p = 0; p < rowPages; ++p) {
        const auto first = rows.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(p) * perPage,
                                                                   std::ptrdiff_t(rows.size()));
        const auto last = rows.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(p + 1) * perPage,
                                                                  std::ptrdiff_t(rows.size()));
        pages.push_back(std::make_unique<ChartPage>(measured, std::vector<QStringList>(first, last),
                                                    frame.pageNumber.arg(p + 1).arg(count)));
    }
    if (drawing) {
        pages.push_back(std::make_unique<ChartPage>(
            measured, std::vector<QStringList>(), frame.pageNumber.arg(count).arg(count), drawing));
    }
    return pages;
}
