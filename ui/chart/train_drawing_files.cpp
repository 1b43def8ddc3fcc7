// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_drawing_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

namespace ui {

QByteArray DrawingSvg(const TrainDrawing& drawing, const QString& title) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(DrawingPictureSize);
    svg.setViewBox(QRect(QPoint(0, 0), DrawingPictureSize));
    svg.setTitle(title);
    QPainter painter(&svg);
    PaintTrainDrawing(painter, QRectF(QPointF(0, 0), QSizeF(DrawingPictureSize)), drawing);
    painter.end();
    return buffer.data();
}

QByteArray DrawingPng(const TrainDrawing& drawing) {
    QImage image(DrawingPictureSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTrainDrawing(painter, QRectF(image.rect()), drawing);
    painter.end();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return buffer.data();
}

files::WriteResult SaveDrawing(const QString& path, DrawingFormat format,
                               const TrainDrawing& drawing, const QString& title) {
    const QByteArray bytes =
        format == DrawingFormat::Svg ? DrawingSvg(drawing, title) : DrawingPng(drawing);
    return files::ReplaceFile(path, bytes);
}

} // namespace ui
