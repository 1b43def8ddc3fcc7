// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRadioButton>

namespace toolkit {

// An option button. The buttons with one parent frame form an exclusive
// group. `Click` fires whenever the button becomes selected, by a click or
// by the program (select()); selecting a selected button raises nothing.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool value() const { return isChecked(); }
    void select() { setChecked(true); }

signals:
    void Click();

protected:
    // The whole control takes the click, not only its indicator and text: the
    // value boxes lie over the blank start of some captions.
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace toolkit
