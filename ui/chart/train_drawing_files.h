// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "files/checked_file.h"
#include "ui/chart/train_drawing.h"
#include "ui/chart/train_drawing_svg.h"

#include <QByteArray>
#include <QString>

namespace ui {

enum class DrawingFormat { Svg, Png };

// The drawing at DrawingPictureSize as a PNG picture (DrawingSvg gives it as SVG).
QByteArray DrawingPng(const TrainDrawing& drawing);

// Writes the drawing into the file at path in place of what was there.
files::WriteResult SaveDrawing(const QString& path, DrawingFormat format,
                               const TrainDrawing& drawing, const QString& title);

} // namespace ui
