// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPushButton>

namespace toolkit {

// A command button. `Click` comes from a mouse click, Space, or Enter while
// the button has the focus.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace toolkit
