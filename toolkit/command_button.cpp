#include "toolkit/command_button.h"

#include "toolkit/fonts.h"

namespace toolkit {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setFont(designFont());
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

} // namespace toolkit
