// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

// What the printed chart shows above and below its rows, worded by the chart
// window in its language.
struct ChartPageFrame {
    QString title;   // the chart's title and series
    QString machine; // the lead screw and the gears
    QString warning; // the report page's warning, in the language
    QStringList headings;
    std::vector<int> columnWidths; // in twips, left to right, one per heading: the least
                                   // widths; a column is widened to its texts
    QString pageNumber;            // "%1 of %2" in the language
    // Each row may hold one text more than there are columns, drawn on a
    // second line under it from the second column on; half as many rows then
    // go on a page.
    bool secondLines = false;
};

// A drawing printed on a sheet of its own after the chart's rows, under its
// heading: the selected row's train.
struct ChartPageDrawing {
    QString heading;
    QPicture picture;
};

// One sheet of the printed chart: the frame's texts, up to RowsPerPage rows
// (one text per column) and the page number. It is never shown; printing
// draws it, as the report page Rapport beside it. Its columns are as wide as
// their headings and texts in the body's font (10.5 point); a sheet whose
// columns are too wide for portrait is landscape, with fewer rows.
class ChartPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int RowsPerPage = 40; // on a portrait sheet
    // The rows that go on a sheet, half as many with second lines.
    static int RowsOnSheet(bool landscape, bool secondLines);

    // The frame's column widths are those measured for all the chart's rows.
    // A sheet with a drawing shows it in place of rows.
    ChartPage(const ChartPageFrame& frame, std::vector<QStringList> rows, QString pageNumber,
              std::optional<ChartPageDrawing> drawing = std::nullopt);

    const std::vector<QStringList>& rows() const { return rows_; }
    const QString& pageNumber() const { return pageNumber_; }
    const std::vector<int>& columnWidths() const { return frame_.columnWidths; }
    bool landscape() const { return width() > height(); }
    bool drawingSheet() const { return drawing_.has_value(); }
    // The font of the rows, and of the headings.
    static QFont bodyFont();
    static QFont headingFont();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The drawing's heading and the drawing under it.
    void paintDrawing(QPainter& painter) const;

    ChartPageFrame frame_;
    std::vector<QStringList> rows_;
    QString pageNumber_;
    std::optional<ChartPageDrawing> drawing_;
};

// The pages of a chart: its rows in order, RowsPerPage to a portrait page,
// fewer to a landscape one (half as many with second lines); one page with
// the frame alone when there are no rows; then the drawing's sheet, if any.
std::vector<std::unique_ptr<ChartPage>>
MakeChartPages(const ChartPageFrame& frame, const std::vector<QStringList>& rows,
               const std::optional<ChartPageDrawing>& drawing = std::nullopt);
