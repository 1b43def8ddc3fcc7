// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/command_button.h"

#include "toolkit/fonts.h"

#include <QKeyEvent>

namespace toolkit {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) {
    setFont(designFont());
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

} // namespace toolkit
