// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

namespace toolkit {

// A container without caption, with or without a single black border.
// Option buttons inside one frame form one exclusive group.
class Frame : public QFrame {
    Q_OBJECT
public:
    explicit Frame(QWidget* parent = nullptr, bool border = true);

    bool hasBorder() const { return border_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool border_;
};

} // namespace toolkit
