#include "ui/toolkit/option_button.h"

#include "ui/toolkit/fonts.h"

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
