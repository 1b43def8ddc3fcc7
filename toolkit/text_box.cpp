// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/text_box.h"

#include "toolkit/fonts.h"

namespace toolkit {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFont(designFont());
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

} // namespace toolkit
