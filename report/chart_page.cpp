// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/chart_page.h"

#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "toolkit/twips.h"

#include <QPainter>

#include <algorithm>

namespace {

// The sheet in twips: 7.3 by 10 inches, within the printable area of A4 and
// of Letter.
constexpr int PageWidth = 10500;
constexpr int PageHeight = 14400;
constexpr int Margin = 120;
constexpr int TitleTop = 120;
constexpr int MachineTop = 480;
constexpr int WarningTop = 780;
constexpr int WarningHeight = 540;
constexpr int HeadingTop = 1440;
constexpr int RowHeight = 300;
constexpr int FirstRowTop = HeadingTop + RowHeight + 60;
constexpr int FooterTop = PageHeight - 420;

QRect twips(int left, int top, int width, int height) {
    return toolkit::twipsRect(left, top, width, height);
}

} // namespace

ChartPage::ChartPage(const ChartPageFrame& frame, std::vector<QStringList> rows, QString pageNumber)
    : frame_(frame), rows_(std::move(rows)), pageNumber_(std::move(pageNumber)) {
    setObjectName(QStringLiteral("ChartPage"));
    setAttribute(Qt::WA_DontShowOnScreen);
    setFont(toolkit::designFont());
    toolkit::setBackground(this, toolkit::White);
    resize(toolkit::twipsToPixels(PageWidth), toolkit::twipsToPixels(PageHeight));
}

void ChartPage::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(toolkit::Black);
    const int width = PageWidth - 2 * Margin;

    painter.setFont(toolkit::boldFont(toolkit::FontSize::Medium));
    painter.drawText(twips(Margin, TitleTop, width, 300), Qt::AlignLeft | Qt::AlignVCenter,
                     frame_.title);
    painter.setFont(toolkit::designFont());
    painter.drawText(twips(Margin, MachineTop, width, 240), Qt::AlignLeft | Qt::AlignVCenter,
                     frame_.machine);

    const QRect warning = twips(Margin, WarningTop, width, WarningHeight);
    painter.fillRect(warning, toolkit::LightYellow);
    painter.drawRect(warning.adjusted(0, 0, -1, -1));
    painter.setPen(toolkit::Red);
    painter.setFont(toolkit::boldFont(toolkit::FontSize::Small));
    painter.drawText(warning.adjusted(4, 2, -4, -2), Qt::AlignCenter | Qt::TextWordWrap,
                     frame_.warning);
    painter.setPen(toolkit::Black);

    auto drawRow = [&](const QStringList& cells, int top) {
        int left = Margin;
        const std::size_t columns =
            std::min(frame_.columnWidths.size(), static_cast<std::size_t>(cells.size()));
        for (std::size_t c = 0; c < columns; ++c) {
            const int columnWidth = frame_.columnWidths[c];
            painter.drawText(twips(left + 45, top, columnWidth - 90, RowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, cells[static_cast<qsizetype>(c)]);
            left += columnWidth;
        }
    };
    drawRow(frame_.headings, HeadingTop);
    painter.setFont(toolkit::designFont());
    const int lineY = toolkit::twipsToPixels(HeadingTop + RowHeight + 30);
    painter.drawLine(toolkit::twipsToPixels(Margin), lineY,
                     toolkit::twipsToPixels(PageWidth - Margin), lineY);
    const int rowPitch = frame_.secondLines ? 2 * RowHeight : RowHeight;
    const auto columns = static_cast<qsizetype>(frame_.columnWidths.size());
    for (std::size_t r = 0; r < rows_.size(); ++r) {
        const int top = FirstRowTop + static_cast<int>(r) * rowPitch;
        drawRow(rows_[r], top);
        if (frame_.secondLines && columns > 0 && rows_[r].size() > columns) {
            const int left = Margin + frame_.columnWidths[0];
            painter.drawText(
                twips(left + 45, top + RowHeight, PageWidth - Margin - left - 90, RowHeight),
                Qt::AlignLeft | Qt::AlignVCenter, rows_[r][columns]);
        }
    }

    painter.drawText(twips(Margin, FooterTop, width, 240), Qt::AlignRight | Qt::AlignVCenter,
                     pageNumber_);
}

std::vector<std::unique_ptr<ChartPage>> MakeChartPages(const ChartPageFrame& frame,
                                                       const std::vector<QStringList>& rows) {
    const int perPage = frame.secondLines ? ChartPage::RowsPerPage / 2 : ChartPage::RowsPerPage;
    const int count = std::max(1, (static_cast<int>(rows.size()) + perPage - 1) / perPage);
    std::vector<std::unique_ptr<ChartPage>> pages;
    for (int p = 0; p < count; ++p) {
        const auto first = rows.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(p) * perPage,
                                                                   std::ptrdiff_t(rows.size()));
        const auto last = rows.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(p + 1) * perPage,
                                                                  std::ptrdiff_t(rows.size()));
        pages.push_back(std::make_unique<ChartPage>(frame, std::vector<QStringList>(first, last),
                                                    frame.pageNumber.arg(p + 1).arg(count)));
    }
    return pages;
}
