// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/caption_layout.h"

#include <QFontMetricsF>
#include <QRegularExpression>

#include <algorithm>

namespace toolkit {

namespace {

constexpr qreal TightestSpacing = -1.0; // pixels between letters, at most this much closer
constexpr qreal SpacingStep = 0.1;

QStringList wrapWords(const QString& caption, const QFontMetricsF& metrics, qreal width) {
    static const QRegularExpression runOfBlanks(QStringLiteral(" {2,}"));
    QStringList lines;
    for (const QString& part : caption.trimmed().split(runOfBlanks)) {
        QString line;
        for (const QString& word : part.split(u' ', Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + u' ' + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
                lines << line;
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line;
    }
    return lines;
}

qreal widest(const QStringList& lines, const QFontMetricsF& metrics) {
    qreal widest = 0;
    for (const QString& line : lines) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

} // namespace

CaptionLayout wrapCaption(const QString& caption, const QFont& font, QSize room) {
    CaptionLayout layout{{}, font, 0, false};
    for (qreal spacing = 0; spacing >= TightestSpacing - SpacingStep / 2; spacing -= SpacingStep) {
        layout.font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        const QFontMetricsF metrics(layout.font);
        layout.lines = wrapWords(caption, metrics, room.width());
        if (widest(layout.lines, metrics) <= room.width()) {
            break;
        }
    }
    const QFontMetricsF metrics(layout.font);
    layout.lineStep = metrics.height();
    const qreal solid = font.pixelSize() > 0 ? font.pixelSize() : metrics.height();
    const auto tallness = [&](qreal step) { return step * layout.lines.size(); };
    if (tallness(layout.lineStep) > room.height() && tallness(solid) <= room.height()) {
        layout.lineStep = std::max(solid, qreal(room.height()) / layout.lines.size());
    }
    layout.fits =
        widest(layout.lines, metrics) <= room.width() && tallness(layout.lineStep) <= room.height();
    return layout;
}

CaptionLayout singleLineCaption(const QString& caption, const QFont& font, QSize room) {
    const QFontMetricsF metrics(font);
    return {QStringList{caption}, font, metrics.height(),
            metrics.horizontalAdvance(caption) <= room.width() &&
                metrics.height() <= room.height()};
}

} // namespace toolkit
