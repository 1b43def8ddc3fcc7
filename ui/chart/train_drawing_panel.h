// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "calc/chart.h"
#include "calc/result_list.h"
#include "ui/chart/train_drawing.h"
#include "ui/chart/train_drawing_files.h"

#include <QGroupBox>
#include <QPushButton>
#include <QWidget>

#include <optional>

struct ChartPageDrawing;

namespace ui {

class MainWindowLink;

// Paints a train drawing to fit the widget.
class TrainDrawingView : public QWidget {
public:
    explicit TrainDrawingView(QWidget* parent);

    void setDrawing(TrainDrawing drawing);
    const TrainDrawing& drawing() const { return drawing_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TrainDrawing drawing_;
};

// The train of the check panel drawn on its banjo, in the main window's
// language, with buttons that save the drawing as an SVG or a PNG file.
class TrainDrawingPanel : public QGroupBox {
    Q_OBJECT
public:
    TrainDrawingPanel(const MainWindowLink& main, QWidget* parent);

    TrainDrawingView* view = nullptr;
    QPushButton* saveSvg = nullptr;
    QPushButton* savePng = nullptr;

    // Draws the train (nullopt: none) on the banjo.
    void showTrain(const std::optional<calc::ResultSlot>& train,
                   const calc::BanjoGeometry& geometry);
    const TrainDrawing& drawing() const { return view->drawing(); }
    // The drawing as the check panel shows it, for another train: the chart's selected row.
    TrainDrawing drawingOf(const calc::ResultSlot& train) const;
    // The train as words: "A 40  B 50  C 30  D 60".
    static QString TrainText(const calc::ResultSlot& train);

    // The drawing of the row's best train for the printed chart, with its
    // pitch and train as heading; nullopt for a row without a train.
    std::optional<ChartPageDrawing> pageDrawing(const calc::ChartRow& row) const;

    // Writes the drawing into the file and says so in a message.
    void saveAs(const QString& path, DrawingFormat format);

private:
    void applyLanguage();
    // Asks for a file, without blocking.
    void askForFile(DrawingFormat format);

    const MainWindowLink& main_;
    std::optional<calc::ResultSlot> train_;
    calc::BanjoGeometry geometry_;
};

} // namespace ui
