#include "ui/toolkit/text_box.h"

#include "ui/toolkit/fonts.h"

namespace toolkit {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setFont(designFont());
    setFrame(true);
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

} // namespace toolkit
