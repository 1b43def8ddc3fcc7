// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QWidget>

#include <optional>

namespace toolkit {

// A rectangle: a solid fill and/or an outline, solid or dotted. Decoration,
// and the coloured frames of the status indicator. It takes no input.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    void setFill(std::optional<QColor> fill);
    void setBorder(int width, bool dotted = false);

    std::optional<QColor> fill() const { return fill_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QColor> fill_;
    int borderWidth_ = 1;
    bool dotted_ = false;
};

} // namespace toolkit
