// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_drawing.h"

#include "calc/train_placement.h"
#include "toolkit/colours.h"
#include "toolkit/fonts.h"
#include "ui/texts/drawing_texts.h"
#include "ui/texts/number_text.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

const QColor DrivingColour{0, 0, 0};
const QColor StudColour{0, 70, 160};
const QColor CentreLineColour{150, 150, 150};
const QColor SlotColour{225, 225, 225};

QPointF pointOf(calc::PlanePoint p) {
    return {p.x, p.y};
}

// The unit step from one point towards another; straight down when they meet.
QPointF direction(QPointF from, QPointF to) {
    const QPointF d = to - from;
    const double length = std::hypot(d.x(), d.y());
    return length > 0 ? d / length : QPointF(0, 1);
}

QString gearName(calc::GearPlace place) {
    switch (place) {
    case calc::GearPlace::A:
        return QStringLiteral("A");
    case calc::GearPlace::B:
        return QStringLiteral("B");
    case calc::GearPlace::C:
        return QStringLiteral("C");
    case calc::GearPlace::D:
        return QStringLiteral("D");
    case calc::GearPlace::Idler:
        break;
    }
    return {};
}

// Where a gear's label stands: inside its circle, on the side away from its mesh.
QPointF labelPlace(const calc::TrainPlacement& p, const calc::PlacedGear& gear) {
    const QPointF centre = pointOf(gear.centre);
    const QPointF stud = pointOf(p.stud);
    QPointF away;
    switch (gear.place) {
    case calc::GearPlace::A:
        away = direction(stud, centre);
        break;
    case calc::GearPlace::D:
        away = direction(stud, centre);
        break;
    case calc::GearPlace::B:
        away = direction(pointOf(p.a), stud);
        break;
    case calc::GearPlace::C:
        away = direction(pointOf(p.d), stud);
        break;
    case calc::GearPlace::Idler:
        away = QPointF(-1, 0);
        break;
    }
    return centre + away * (gear.pitchRadius * 0.55);
}

void grow(QRectF& bounds, QPointF centre, double radius) {
    const QRectF around(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    bounds = bounds.isNull() ? around : bounds.united(around);
}

void drawPlacement(TrainDrawing& drawing, const calc::TrainPlacement& p,
                   const calc::ResultSlot& train, const calc::BanjoGeometry& geometry,
                   Language language) {
    const DrawingTexts& texts = DrawingTextsFor(language);
    auto& items = drawing.items;
    using Kind = DrawingItem::Kind;
    const QPointF a = pointOf(p.a);
    const QPointF d = pointOf(p.d);
    const QPointF stud = pointOf(p.stud);

    if (p.slotStart && p.slotEnd) {
        items.push_back({Kind::Slot,
                         pointOf(*p.slotStart),
                         pointOf(*p.slotEnd),
                         p.slotWidth,
                         SlotColour,
                         false,
                         {},
                         0});
        const QPointF beyond =
            pointOf(*p.slotEnd) + direction(d, pointOf(*p.slotEnd)) * (p.slotWidth / 2 + 3);
        items.push_back({Kind::Label, beyond, {}, 0, CentreLineColour, false, texts.slot, 0});
    }
    // The centre distances, thin and dashed.
    items.push_back({Kind::Line, a, d, 0, CentreLineColour, true, {}, 0});
    items.push_back({Kind::Line, a, stud, 0, CentreLineColour, true, {}, 0});
    items.push_back({Kind::Line, stud, d, 0, CentreLineColour, true, {}, 0});
    for (const calc::PlacedGear& gear : p.gears) {
        const bool onStud = gear.place != calc::GearPlace::A && gear.place != calc::GearPlace::D;
        const QColor colour = onStud ? StudColour : DrivingColour;
        const QPointF centre = pointOf(gear.centre);
        items.push_back({Kind::Circle,
                         centre,
                         {},
                         gear.pitchRadius,
                         colour,
                         gear.place == calc::GearPlace::Idler,
                         {},
                         0});
        const QString label = gear.place == calc::GearPlace::Idler
                                  ? texts.idler
                                  : gearName(gear.place) + u' ' + GeneralNumberText(gear.teeth);
        items.push_back({Kind::Label, labelPlace(p, gear), {}, 0, colour, false, label, 0});
        grow(drawing.bounds, centre, gear.pitchRadius);
    }
    for (const QPointF axis : {a, d, stud}) {
        items.push_back({Kind::Axis, axis, {}, 0, DrivingColour, false, {}, 0});
    }
    if (p.slotEnd) {
        grow(drawing.bounds, pointOf(*p.slotEnd), p.slotWidth / 2 + 8);
    }

    // Each failed test in red where it fails, numbered as its reason under the drawing.
    const auto statements = calc::StateBanjoTests(train, geometry);
    for (const calc::PlacementFault& fault : p.faults) {
        const QPointF from = pointOf(fault.from);
        const QPointF to = pointOf(fault.to);
        if (fault.tipRadius > 0) {
            items.push_back(
                {Kind::Circle, from, {}, fault.tipRadius, FaultColour(), false, {}, fault.test});
            grow(drawing.bounds, from, fault.tipRadius);
        } else {
            items.push_back({Kind::Line, from, to, 0, FaultColour(), false, {}, fault.test});
            grow(drawing.bounds, from, 2);
            grow(drawing.bounds, to, 2);
        }
        // The number beside the mark, off the line it marks.
        const QPointF middle = (from + to) / 2;
        const QPointF side = fault.tipRadius > 0
                                 ? QPointF(fault.tipRadius * 0.72, -fault.tipRadius * 0.72)
                                 : QPointF(4, -4);
        items.push_back({Kind::Label,
                         middle + side,
                         {},
                         0,
                         FaultColour(),
                         false,
                         QString::number(fault.test),
                         fault.test});
    }
    if (statements) {
        int shown = 0;
        for (const calc::PlacementFault& fault : p.faults) {
            if (fault.test == shown) {
                continue; // one reason for several gears too large
            }
            shown = fault.test;
            drawing.notes.push_back(
                {QStringLiteral("%1. ").arg(fault.test) +
                     FaultReasonText(language,
                                     (*statements)[static_cast<std::size_t>(fault.test - 1)]),
                 true});
        }
    }
    if (p.faults.empty()) {
        drawing.notes.push_back({texts.allFit, false});
    }
    drawing.bounds.adjust(-6, -6, 6, 6);
}

} // namespace

QColor FaultColour() {
    return toolkit::Red;
}

TrainDrawing DrawTrain(const std::optional<calc::ResultSlot>& train,
                       const calc::BanjoGeometry& geometry, Language language) {
    TrainDrawing drawing;
    const std::optional<calc::TrainPlacement> placement =
        train ? calc::PlaceTrain(*train, geometry) : std::nullopt;
    if (!placement) {
        drawing.notes.push_back({DrawingTextsFor(language).noTrain, false});
        return drawing;
    }
    drawPlacement(drawing, *placement, *train, geometry, language);
    return drawing;
}

namespace {

QFont drawingFont(const QRectF& target) {
    QFont font = toolkit::designFont();
    font.setPixelSize(std::clamp(static_cast<int>(target.height() / 30), 10, 16));
    return font;
}

} // namespace

DrawingLayout LayOutTrainDrawing(const QRectF& target, const TrainDrawing& drawing) {
    DrawingLayout layout;
    layout.font = drawingFont(target);
    const QFontMetricsF metrics(layout.font);
    // The notes at the bottom, each on as many lines as it needs.
    const double inner = target.width() - 8;
    double notesHeight = 0;
    for (const TrainDrawing::Note& note : drawing.notes) {
        const QRectF needed = metrics.boundingRect(QRectF(0, 0, inner, 10 * metrics.lineSpacing()),
                                                   Qt::TextWordWrap, note.text);
        layout.notes.emplace_back(0, notesHeight, inner, needed.height());
        notesHeight += needed.height() + 2;
    }
    const double notesTop = target.bottom() - notesHeight - 4;
    for (QRectF& rect : layout.notes) {
        rect.translate(target.left() + 4, notesTop);
    }
    // The whole banjo, centred, in the room above them.
    layout.room = QRectF(target.left() + 4, target.top() + 4, target.width() - 8,
                         target.height() - notesHeight - 12);
    if (!drawing.bounds.isEmpty()) {
        layout.scale = std::min(layout.room.width() / drawing.bounds.width(),
                                layout.room.height() / drawing.bounds.height());
        layout.offset = layout.room.center() - QPointF(drawing.bounds.center().x() * layout.scale,
                                                       drawing.bounds.center().y() * layout.scale);
    }
    return layout;
}

double DrawingPenWidth(const DrawingItem& item) {
    return item.test != 0 ? 3 : (item.kind == DrawingItem::Kind::Circle ? 1.6 : 1);
}

QPointF DrawingPointOnDevice(const QRectF& target, const TrainDrawing& drawing, QPointF mm) {
    return LayOutTrainDrawing(target, drawing).place(mm);
}

void PaintTrainDrawing(QPainter& painter, const QRectF& target, const TrainDrawing& drawing) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(target, toolkit::White);
    const DrawingLayout layout = LayOutTrainDrawing(target, drawing);
    const QFont& font = layout.font;
    painter.setFont(font);
    const double line = QFontMetricsF(font).lineSpacing();
    for (std::size_t i = 0; i < drawing.notes.size(); ++i) {
        painter.setPen(drawing.notes[i].fault ? FaultColour() : toolkit::Black);
        painter.drawText(layout.notes[i], Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         drawing.notes[i].text);
    }
    if (drawing.items.empty() || !(layout.scale > 0)) {
        painter.restore();
        return;
    }
    const double scale = layout.scale;
    const auto place = [&](QPointF mm) { return layout.place(mm); };

    for (const DrawingItem& item : drawing.items) {
        QPen pen(item.colour);
        pen.setWidthF(DrawingPenWidth(item));
        pen.setStyle(item.dashed ? Qt::DashLine : Qt::SolidLine);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        switch (item.kind) {
        case DrawingItem::Kind::Circle:
            painter.drawEllipse(place(item.from), item.size * scale, item.size * scale);
            break;
        case DrawingItem::Kind::Axis:
            painter.setBrush(item.colour);
            painter.drawEllipse(place(item.from), AxisDotRadius, AxisDotRadius);
            break;
        case DrawingItem::Kind::Line:
            painter.drawLine(place(item.from), place(item.to));
            if (item.test != 0) { // a short fault still shows: a ring at each end
                painter.drawEllipse(place(item.from), FaultRingRadius, FaultRingRadius);
                painter.drawEllipse(place(item.to), FaultRingRadius, FaultRingRadius);
            }
            break;
        case DrawingItem::Kind::Slot: {
            QPen slotPen(item.colour);
            slotPen.setWidthF(item.size * scale);
            slotPen.setCapStyle(Qt::RoundCap);
            painter.setPen(slotPen);
            painter.drawLine(place(item.from), place(item.to));
            break;
        }
        case DrawingItem::Kind::Label: {
            QFont labelFont = font;
            labelFont.setBold(true);
            painter.setFont(labelFont);
            const QPointF at = place(item.from);
            const QRectF box(at.x() - 80, at.y() - line / 2, 160, line);
            painter.drawText(box, Qt::AlignCenter, item.text);
            painter.setFont(font);
            break;
        }
        }
    }
    painter.restore();
}

QPicture TrainDrawingPicture(const TrainDrawing& drawing) {
    QPicture picture;
    picture.setBoundingRect(QRect(QPoint(0, 0), DrawingPictureSize));
    QPainter painter(&picture);
    PaintTrainDrawing(painter, QRectF(QPointF(0, 0), QSizeF(DrawingPictureSize)), drawing);
    painter.end();
    return picture;
}

} // namespace ui
