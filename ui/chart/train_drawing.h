// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "calc/result_list.h"
#include "ui/texts/language.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPicture>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace ui {

// One mark of a train drawn to scale, in millimetres of the banjo as
// calc::PlaceTrain gives them.
struct DrawingItem {
    enum class Kind {
        Circle, // a pitch circle, or the tip circle of a gear too large: centre `from`, radius
                // `size`
        Axis,   // an axis: a dot at `from`
        Line,   // from `from` to `to`: a centre distance, or a failed test's place
        Slot,   // the banjo's slot from `from` to `to`, `size` wide
        Label,  // `text` centred on `from`
    };
    Kind kind;
    QPointF from;
    QPointF to;
    double size = 0;
    QColor colour;
    bool dashed = false;
    QString text;
    int test = 0; // the failed test that the item marks, 0 for none
};

// A train on a banjo, ready to paint: its items, the area in millimetres
// that they cover, and the lines under the drawing: each failed test with its
// number and reason, or that the train fits (or that there is nothing to draw).
struct TrainDrawing {
    std::vector<DrawingItem> items;
    QRectF bounds;
    struct Note {
        QString text;
        bool fault;
    };
    std::vector<Note> notes;
};

// The colour of a failed test, of its marks and of its reason.
QColor FaultColour();

// The train on the lathe's banjo (nullopt or a train that cannot be placed:
// no items and one note saying so), in the language.
TrainDrawing DrawTrain(const std::optional<calc::ResultSlot>& train,
                       const calc::BanjoGeometry& geometry, Language language);

// Paints the drawing into `target` of any paint device (a widget, a printed
// page, an image): to scale and centred, its notes under it.
void PaintTrainDrawing(QPainter& painter, const QRectF& target, const TrainDrawing& drawing);

// Where PaintTrainDrawing puts the notes and the drawing within a target.
struct DrawingLayout {
    QFont font;                // of the notes; the labels' is the same in bold
    std::vector<QRectF> notes; // one box for each note, its lines wrapped at words
    QRectF room;               // where the drawing goes, above the notes
    double scale = 0;          // target units per millimetre; 0 when nothing is drawn
    QPointF offset;            // where the drawing's origin falls

    QPointF place(QPointF mm) const { return QPointF(mm.x() * scale, mm.y() * scale) + offset; }
};
DrawingLayout LayOutTrainDrawing(const QRectF& target, const TrainDrawing& drawing);

// The marks' sizes in the target's units, whatever the scale: a printed
// drawing keeps its proportions.
double DrawingPenWidth(const DrawingItem& item);
inline constexpr double AxisDotRadius = 2.5;
inline constexpr double FaultRingRadius = 3; // a ring at each end of a failed test's line

// Where PaintTrainDrawing puts a point of the drawing, in millimetres, within target.
QPointF DrawingPointOnDevice(const QRectF& target, const TrainDrawing& drawing, QPointF mm);

// The size at which a drawing is recorded for a page or saved as a file, in pixels.
inline constexpr QSize DrawingPictureSize{560, 520};

// The drawing recorded at DrawingPictureSize, to be played onto a printed page.
QPicture TrainDrawingPicture(const TrainDrawing& drawing);

} // namespace ui
