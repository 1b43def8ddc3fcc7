// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_drawing_svg.h"

#include "toolkit/colours.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>

namespace ui {

namespace {

// A number in the C locale with three decimals, as the gear icon's SVG writes
// them: a micrometre of the drawing.
QByteArray number(double value) {
    return QByteArray::number(value, 'f', 3);
}

QByteArray colourName(const QColor& colour) {
    return colour.name(QColor::HexRgb).toLatin1();
}

// The drawing's scale on the picture and the way back from the picture's
// pixels to the drawing's millimetres. A drawing with nothing to scale (only
// its notes) keeps 96 pixels to the inch.
struct Millimetres {
    double perPixel;
    QPointF origin; // where the picture's pixel (0, 0) falls, in millimetres

    explicit Millimetres(const DrawingLayout& layout) {
        const bool scaled = layout.scale > 0;
        perPixel = scaled ? 1 / layout.scale : 25.4 / 96;
        origin = scaled
                     ? QPointF(-layout.offset.x() / layout.scale, -layout.offset.y() / layout.scale)
                     : QPointF(0, 0);
    }
    double length(double pixels) const { return pixels * perPixel; }
    QPointF point(QPointF pixel) const { return origin + pixel * perPixel; }
};

QByteArray pointAttributes(const char* x, const char* y, QPointF at) {
    return QByteArray(" ") + x + "=\"" + number(at.x()) + "\" " + y + "=\"" + number(at.y()) + "\"";
}

// The stroke of a mark: its colour, its width in millimetres, and QPen's
// DashLine pattern (four widths drawn, two left out) where it is dashed.
QByteArray strokeAttributes(const QColor& colour, double width, bool dashed) {
    QByteArray stroke =
        " stroke=\"" + colourName(colour) + "\" stroke-width=\"" + number(width) + "\"";
    if (dashed) {
        stroke += " stroke-dasharray=\"" + number(4 * width) + " " + number(2 * width) + "\"";
    }
    return stroke;
}

QByteArray circle(QPointF centre, double radius, const QByteArray& paint) {
    return "  <circle" + pointAttributes("cx", "cy", centre) + " r=\"" + number(radius) + "\"" +
           paint + "/>\n";
}

// QPen's square caps, as the painter draws its lines.
QByteArray line(QPointF from, QPointF to, const QByteArray& stroke, const char* cap = "square") {
    return "  <line" + pointAttributes("x1", "y1", from) + pointAttributes("x2", "y2", to) +
           stroke + " stroke-linecap=\"" + cap + "\"/>\n";
}

// The font's family with its stand-ins, then any sans serif.
QByteArray fontFamilies(const QFont& font) {
    QStringList families{font.family()};
    families += QFont::substitutes(font.family());
    QByteArray list;
    for (const QString& family : families) {
        list += "'" + XmlEscaped(family) + "', ";
    }
    return list + "sans-serif";
}

// A note in its box as the painter writes it: from the box's top left, its
// lines wrapped at words within the box's width.
QByteArray noteText(const TrainDrawing::Note& note, const QRectF& box, const QFont& font,
                    const Millimetres& mm) {
    const QFontMetricsF metrics(font);
    QTextLayout layout(note.text, font);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    struct Line {
        QString text;
        double baseline; // in pixels below the box's top
    };
    std::vector<Line> lines;
    double top = 0;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(box.width());
        lines.push_back({note.text.mid(l.textStart(), l.textLength()), top + l.ascent()});
        top = std::ceil(top + l.height() + metrics.leading());
    }
    layout.endLayout();

    const QByteArray fill =
        " fill=\"" + colourName(note.fault ? FaultColour() : toolkit::Black) + "\"";
    const auto at = [&](const Line& l) { return mm.point(box.topLeft() + QPointF(0, l.baseline)); };
    if (lines.size() == 1) {
        return "  <text" + pointAttributes("x", "y", at(lines[0])) + fill + ">" +
               XmlEscaped(lines[0].text) + "</text>\n";
    }
    QByteArray text = "  <text" + fill + ">";
    for (const Line& l : lines) {
        text += "<tspan" + pointAttributes("x", "y", at(l)) + ">" + XmlEscaped(l.text) + "</tspan>";
    }
    return text + "</text>\n";
}

QByteArray itemElements(const DrawingItem& item, const Millimetres& mm, double labelShift) {
    const double width = mm.length(DrawingPenWidth(item));
    switch (item.kind) {
    case DrawingItem::Kind::Circle:
        return circle(item.from, item.size,
                      " fill=\"none\"" + strokeAttributes(item.colour, width, item.dashed) +
                          (item.dashed ? " stroke-linecap=\"square\"" : ""));
    case DrawingItem::Kind::Axis:
        return circle(item.from, mm.length(AxisDotRadius),
                      " fill=\"" + colourName(item.colour) + "\"" +
                          strokeAttributes(item.colour, width, false));
    case DrawingItem::Kind::Line: {
        QByteArray elements =
            line(item.from, item.to, strokeAttributes(item.colour, width, item.dashed));
        if (item.test != 0) {
            const QByteArray ring = " fill=\"none\"" + strokeAttributes(item.colour, width, false);
            elements += circle(item.from, mm.length(FaultRingRadius), ring);
            elements += circle(item.to, mm.length(FaultRingRadius), ring);
        }
        return elements;
    }
    case DrawingItem::Kind::Slot:
        return line(item.from, item.to, strokeAttributes(item.colour, item.size, false), "round");
    case DrawingItem::Kind::Label:
        return "  <text" + pointAttributes("x", "y", item.from + QPointF(0, labelShift)) +
               " fill=\"" + colourName(item.colour) +
               "\" font-weight=\"bold\" text-anchor=\"middle\">" + XmlEscaped(item.text) +
               "</text>\n";
    }
    return {};
}

} // namespace

QByteArray XmlEscaped(const QString& text) {
    QByteArray escaped;
    escaped.reserve(text.size());
    const QString replacement(QChar(QChar::ReplacementCharacter));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            escaped += text.mid(i, 2).toUtf8();
            ++i;
            continue;
        }
        switch (c.unicode()) {
        case u'&':
            escaped += "&amp;";
            continue;
        case u'<':
            escaped += "&lt;";
            continue;
        case u'>':
            escaped += "&gt;";
            continue;
        case u'"':
            escaped += "&quot;";
            continue;
        case u'\t':
            escaped += "&#9;";
            continue;
        case u'\n':
            escaped += "&#10;";
            continue;
        case u'\r':
            escaped += "&#13;";
            continue;
        default:
            break;
        }
        const bool unfit =
            c.unicode() < 0x20 || c.isSurrogate() || c.unicode() == 0xFFFE || c.unicode() == 0xFFFF;
        escaped += unfit ? replacement.toUtf8() : QString(c).toUtf8();
    }
    return escaped;
}

QByteArray DrawingSvg(const TrainDrawing& drawing, const QString& title) {
    const QRectF picture(QPointF(0, 0), QSizeF(DrawingPictureSize));
    const DrawingLayout layout = LayOutTrainDrawing(picture, drawing);
    const Millimetres mm(layout);
    const QPointF corner = mm.point(picture.topLeft());
    const QByteArray width = number(mm.length(picture.width()));
    const QByteArray height = number(mm.length(picture.height()));

    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
                     width + "mm\" height=\"" + height + "mm\" viewBox=\"" + number(corner.x()) +
                     " " + number(corner.y()) + " " + width + " " + height + "\">\n";
    svg += "  <title>" + XmlEscaped(title) + "</title>\n";
    svg += "  <rect" + pointAttributes("x", "y", corner) + " width=\"" + width + "\" height=\"" +
           height + "\" fill=\"" + colourName(toolkit::White) + "\"/>\n";
    svg += "  <g font-family=\"" + fontFamilies(layout.font) + "\" font-size=\"" +
           number(mm.length(layout.font.pixelSize())) + "\">\n";
    for (std::size_t i = 0; i < drawing.notes.size(); ++i) {
        svg += noteText(drawing.notes[i], layout.notes[i], layout.font, mm);
    }
    if (!drawing.items.empty() && layout.scale > 0) {
        // A label's baseline, below the point on which its line is centred.
        QFont bold = layout.font;
        bold.setBold(true);
        const QFontMetricsF metrics(bold);
        const double labelShift = mm.length((metrics.ascent() - metrics.descent()) / 2);
        for (const DrawingItem& item : drawing.items) {
            svg += itemElements(item, mm, labelShift);
        }
    }
    return svg + "  </g>\n</svg>\n";
}

} // namespace ui
