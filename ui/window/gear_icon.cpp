// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/gear_icon.h"

#include <QColor>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPixmap>
#include <QPolygonF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <numbers>
#include <vector>

namespace {

constexpr int SvgSize = 256; // the SVG's view box, in the units of the drawing
const QColor Edge(60, 60, 60);

// One gear of the pair: its tooth count, its place on the square and the
// angle of its first tooth, in units of the square's side.
struct Gear {
    int teeth;
    QPointF centre;
    double firstTooth; // radians, clockwise on screen from the x axis
    QColor body;
};

// Two change gears in mesh, the larger below left and the smaller above right,
// on the square's diagonal. Both have the same module m: a pitch radius of
// m * teeth / 2, teeth Addendum modules above and 1.25 m below it. They sit
// Play modules further apart than the pitch circles touch, as gears are set
// with play, so that the two stay apart where the image has the pixels.
constexpr int LargeTeeth = 16;
constexpr int SmallTeeth = 10;
constexpr double Margin = 0.02;
constexpr double Play = 0.4;
constexpr double Addendum = 1.0;
// Half a tooth's width at its top and at its foot, in tooth steps.
constexpr double TopHalfWidth = 0.13;
constexpr double FootHalfWidth = 0.27;

double module() {
    const double halfTeeth = (LargeTeeth + SmallTeeth) / 2.0;
    return (1 - 2 * Margin) * std::numbers::sqrt2 /
           (halfTeeth + Play + std::numbers::sqrt2 * (halfTeeth + 2 * Addendum));
}

std::array<Gear, 2> gearPair() {
    const double m = module();
    const double large = Margin + m * (LargeTeeth / 2.0 + Addendum);
    const double small = 1 - Margin - m * (SmallTeeth / 2.0 + Addendum);
    const double pi = std::numbers::pi;
    // The large gear's tooth points at the small gear, which turns a gap to it.
    return {Gear{LargeTeeth, QPointF(large, 1 - large), -pi / 4, QColor(176, 184, 192)},
            Gear{SmallTeeth, QPointF(small, 1 - small), 3 * pi / 4 + pi / SmallTeeth,
                 QColor(200, 164, 92)}};
}

// A gear's outline and its bore on a square of `size` units; the bore is a
// hole by the odd-even fill rule.
QPainterPath gearPath(const Gear& gear, double size) {
    const double m = module() * size;
    const double pitch = m * gear.teeth / 2;
    const double outer = pitch + Addendum * m;
    const double root = pitch - 1.25 * m;
    const double bore = pitch * 0.3;
    const QPointF centre = gear.centre * size;
    const double step = 2 * std::numbers::pi / gear.teeth;

    // Each tooth, centred on its angle: root, flank up, top land, flank down.
    QPolygonF outline;
    for (int t = 0; t < gear.teeth; ++t) {
        const double middle = gear.firstTooth + t * step;
        const double angles[] = {middle - step * FootHalfWidth, middle - step * TopHalfWidth,
                                 middle + step * TopHalfWidth, middle + step * FootHalfWidth};
        const double radii[] = {root, outer, outer, root};
        for (int k = 0; k < 4; ++k) {
            outline << centre +
                           QPointF(radii[k] * std::cos(angles[k]), radii[k] * std::sin(angles[k]));
        }
    }
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    path.addPolygon(outline);
    path.closeSubpath();
    path.addEllipse(centre, bore, bore);
    return path;
}

double edgeWidth(double size) {
    return std::max(1.0, size / 96.0);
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
    for (const Gear& gear : gearPair()) {
        painter.setBrush(gear.body);
        painter.drawPath(gearPath(gear, size));
    }
    return image;
}

QByteArray GearSvg() {
    // QPen's default bevel join, so that the corners match the images.
    const QByteArray size = QByteArray::number(SvgSize);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size +
                     "\">\n"
                     "  <title>Vortan</title>\n";
    for (const Gear& gear : gearPair()) {
        svg += "  <path fill=\"" + gear.body.name().toLatin1() +
               "\" fill-rule=\"evenodd\" stroke=\"" + Edge.name().toLatin1() +
               "\" stroke-width=\"" + QByteArray::number(edgeWidth(SvgSize)) +
               "\" stroke-linejoin=\"bevel\"\n        d=\"" + svgPathData(gearPath(gear, SvgSize)) +
               "\"/>\n";
    }
    return svg + "</svg>\n";
}

QIcon GearIcon() {
    QIcon icon;
    for (const int size : WindowIconSizes) {
        icon.addPixmap(QPixmap::fromImage(GearImage(size)));
    }
    return icon;
}

namespace {

// The gears at each of WindowIconSizes, drawn on a thread of their own. The
// images become the icon's pixmaps on the first question asked of the icon,
// on the window's thread, where pixmaps live.
class DrawnAsideIconEngine : public QIconEngine {
public:
    using Images = std::shared_future<std::vector<QImage>>;
    explicit DrawnAsideIconEngine(Images images) : images_(std::move(images)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("DrawnAsideIconEngine"); }
    QIconEngine* clone() const override { return new DrawnAsideIconEngine(*this); }

private:
    const QIcon& icon() {
        if (icon_.isNull()) {
            for (const QImage& image : images_.get()) {
                icon_.addPixmap(QPixmap::fromImage(image));
            }
        }
        return icon_;
    }

    Images images_;
    QIcon icon_;
};

} // namespace

QIcon GearIconDrawnAside() {
    DrawnAsideIconEngine::Images images = std::async(std::launch::async, [] {
                                              std::vector<QImage> drawn;
                                              for (const int size : WindowIconSizes) {
                                                  drawn.push_back(GearImage(size));
                                              }
                                              return drawn;
                                          }).share();
    return QIcon(new DrawnAsideIconEngine(std::move(images)));
}
