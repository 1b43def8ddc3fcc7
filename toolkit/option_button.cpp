// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/option_button.h"

#include "toolkit/fonts.h"

namespace toolkit {

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {
    setFont(designFont());
    setAutoExclusive(true);
    connect(this, &QRadioButton::toggled, this, [this](bool selected) {
        if (selected) {
            emit Click();
        }
    });
}

} // namespace toolkit
