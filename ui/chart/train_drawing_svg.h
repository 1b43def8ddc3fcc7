// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/chart/train_drawing.h"

#include <QByteArray>
#include <QString>

namespace ui {

// The drawing as an SVG 1.1 document titled `title`, in the drawing's own
// millimetres at true size: the picture of DrawingPictureSize with every
// mark, colour and line width of it, its texts kept as text.
QByteArray DrawingSvg(const TrainDrawing& drawing, const QString& title);

// `text` for XML character data or a quoted attribute: & < > " as entities,
// tab and line ends as character references, and a character that XML 1.0
// cannot hold (other controls, a lone surrogate, U+FFFE, U+FFFF) as U+FFFD.
QByteArray XmlEscaped(const QString& text);

} // namespace ui
