// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/train_drawing_files.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>

namespace ui {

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
