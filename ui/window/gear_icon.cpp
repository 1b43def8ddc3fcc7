#include "ui/window/gear_icon.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int Teeth = 12;
constexpr int SvgSize = 256; // the SVG's view box, in the units of the drawing
const QColor Body(176, 184, 192);
const QColor Edge(60, 60, 60);

// The gear's outline and its bore on a square of `size` units; the bore is a
// hole by the odd-even fill rule.
QPainterPath gearPath(double size) {
    const double centre = size / 2.0;
    const double outer = size * 0.47;
    const double root = size * 0.36;
    const double bore = size * 0.13;
    const double step = 2 * std::numbers::pi / Teeth;

    // Each tooth: root, flank up, top land, flank down.
    QPolygonF outline;
    for (int t = 0; t < Teeth; ++t) {
        const double start = t * step;
        const double angles[] = {start, start + step * 0.2, start + step * 0.45,
                                 start + step * 0.65};
        const double radii[] = {root, outer, outer, root};
        for (int k = 0; k < 4; ++k) {
            outline << QPointF(centre + radii[k] * std::cos(angles[k]),
                               centre + radii[k] * std::sin(angles[k]));
        }
    }
    QPainterPath gear;
    gear.setFillRule(Qt::OddEvenFill);
    gear.addPolygon(outline);
    gear.closeSubpath();
    gear.addEllipse(QPointF(centre, centre), bore, bore);
    return gear;
}

double edgeWidth(double size) {
    return std::max(1.0, size / 32.0);
}

// SVG path data of a path made of moves, lines and cubic curves.
QByteArray svgPathData(const QPainterPath& path) {
    const auto number = [](double v) { return QByteArray::number(v, 'f', 3); };
    QByteArray data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!data.isEmpty()) {
                data += "Z";
            }
            data += "M" + number(e.x) + "," + number(e.y);
            break;
        case QPainterPath::LineToElement:
            data += "L" + number(e.x) + "," + number(e.y);
            break;
        case QPainterPath::CurveToElement:
            data += "C" + number(e.x) + "," + number(e.y);
            break;
        case QPainterPath::CurveToDataElement:
            data += " " + number(e.x) + "," + number(e.y);
            break;
        }
    }
    return data + "Z";
}

} // namespace

QImage GearImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Edge, edgeWidth(size)));
    painter.setBrush(Body);
    painter.drawPath(gearPath(size));
    return image;
}

QByteArray GearSvg() {
    // QPen's default bevel join, so that the corners match the images.
    const QByteArray size = QByteArray::number(SvgSize);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size +
           "\">\n"
           "  <title>Vortan</title>\n"
           "  <path fill=\"" +
           Body.name().toLatin1() + "\" fill-rule=\"evenodd\" stroke=\"" + Edge.name().toLatin1() +
           "\" stroke-width=\"" + QByteArray::number(edgeWidth(SvgSize)) +
           "\" stroke-linejoin=\"bevel\"\n        d=\"" + svgPathData(gearPath(SvgSize)) +
           "\"/>\n"
           "</svg>\n";
}

QIcon GearIcon() {
    QIcon icon;
    for (const int size : GearIconSizes) {
        icon.addPixmap(QPixmap::fromImage(GearImage(size)));
    }
    return icon;
}
