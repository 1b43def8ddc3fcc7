#include "ui/gear_icon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace {

// A gear of `teeth` teeth filling a square of `size` pixels, with a bore.
QPixmap drawGear(int size, int teeth) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);

    const double centre = size / 2.0;
    const double outer = size * 0.47;
    const double root = size * 0.36;
    const double bore = size * 0.13;
    const double step = 2 * std::numbers::pi / teeth;

    // Each tooth: root, flank up, top land, flank down.
    QPolygonF outline;
    for (int t = 0; t < teeth; ++t) {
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
    gear.addPolygon(outline);
    gear.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(QPointF(centre, centre), bore, bore);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), std::max(1.0, size / 32.0)));
    painter.setBrush(QColor(176, 184, 192));
    painter.drawPath(gear.subtracted(hole));
    return pixmap;
}

} // namespace

QIcon GearIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64}) {
        icon.addPixmap(drawGear(size, 12));
    }
    return icon;
}
