// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "toolkit/caption_layout.h"

#include <QLabel>

#include <optional>

namespace toolkit {

// A caption. Writing a different caption raises `Change` at once, before
// setCaption returns, whether the program or a handler wrote it.
//
// The label lays out and paints its caption itself (caption_layout.h): a run
// of blanks between words starts a new line, and a long word is set a little
// closer rather than cut off.
class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption);

    // A single black border, whatever the colour of the text.
    void setBorder(bool border);
    bool hasBorder() const { return border_; }
    // Sized to its text: the label grows or shrinks with its caption, from its
    // top-left corner, on one line.
    void setSizedToText(bool sized);

    // The caption as it is painted now: its lines within the border.
    CaptionLayout layoutCaption() const;
    // The room for the text: the label less its border.
    QRect textRoom() const;

signals:
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool sizedToText_ = false;
    bool border_ = false;

    // The last layout and what it was made from: a repaint of an unchanged
    // label does not lay its caption out again.
    struct LaidOut {
        QString caption;
        QFont font;
        QSize room;
        bool wraps = false;
        CaptionLayout layout;
    };
    mutable std::optional<LaidOut> laidOut_;
};

} // namespace toolkit
