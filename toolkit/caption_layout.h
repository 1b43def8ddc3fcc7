// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

// How a label lays out its caption: lines, the font that fits them, and the
// distance between baselines. The caption itself is never changed.
namespace toolkit {

struct CaptionLayout {
    QStringList lines;
    QFont font;       // the label's font, set a little tighter where a word would not fit
    qreal lineStep{}; // from one baseline to the next
    bool fits{};      // every line within the width, every line within the height
};

// Lines of a caption that wraps its words within `room`. Words are split at
// blanks; a run of two or more blanks between words ends the line, as the
// texts use such runs to set their parts on lines of their own. Where a word
// is wider than the room, the letters are set closer (a little, at most one
// pixel each); where the lines are taller than the room, they are set solid
// (a font size apart) if that is enough.
CaptionLayout wrapCaption(const QString& caption, const QFont& font, QSize room);

// A caption on one line, as it stands, blanks included.
CaptionLayout singleLineCaption(const QString& caption, const QFont& font, QSize room);

} // namespace toolkit
