// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/control_table.h"

#include "toolkit/colours.h"
#include "toolkit/control_name.h"
#include "toolkit/twips.h"

#include <type_traits>

namespace toolkit {

namespace {

void applyColours(QWidget* control, const Look& look) {
    if (look.transparent) {
        setTransparent(control);
    } else if (look.background) {
        setBackground(control, *look.background);
    }
    if (look.text) {
        setForeground(control, *look.text);
    }
}

void applyLook(Label* label, const Look& look) {
    label->setBorder(look.border);
    label->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    if (look.oneLine) {
        label->setWordWrap(false);
    }
    if (look.sizedToText) {
        label->setSizedToText(true);
    }
}

void applyLook(TextBox* box, const Look& look) {
    box->setAlignment((look.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    box->setLocked(look.locked);
}

void applyLook(Shape* shape, const Look& look) {
    shape->setFill(look.fill);
    shape->setBorder(look.outline, look.dotted);
}

void applyLook(QWidget*, const Look&) {}

void setInitialText(Label* label, const QString& text) {
    label->setCaption(text);
}
void setInitialText(OptionButton* option, const QString& text) {
    option->setCaption(text);
}
void setInitialText(TextBox* box, const QString& text) {
    box->setText(text);
}
void setInitialText(CommandButton* button, const QString& text) {
    button->setCaption(text);
}
void setInitialText(QWidget*, const QString&) {}

template <typename Control>
Control* createControl(QWidget* parent, const ControlRow& row, int element) {
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, Line>) {
        control = new Line(parent, QPoint(row.a, row.b), QPoint(row.c, row.d));
    } else {
        if constexpr (std::is_same_v<Control, Frame>) {
            control = new Frame(parent, row.look.border);
        } else {
            control = new Control(parent);
        }
        placeInTwips(control, TwipsPlace{row.a + element * row.run.stepLeft,
                                         row.b + element * row.run.stepTop, row.c, row.d});
    }
    control->setObjectName(row.index == Single ? QString::fromLatin1(row.name)
                                               : arrayMemberName(row.name, row.index + element));
    // Most controls set the design font of the row's size themselves: setting
    // it again would lay out their text once more for nothing.
    const QFont font = designFont(row.look.size, row.look.bold);
    if (!control->testAttribute(Qt::WA_SetFont) || control->font() != font) {
        control->setFont(font);
    }
    applyColours(control, row.look);
    applyLook(control, row.look);
    if (*row.text != '\0') {
        setInitialText(control, QString::fromUtf8(row.text));
    }
    if (row.shown == Shown::No) {
        control->hide();
    }
    return control;
}

} // namespace

void buildControls(QWidget* window, std::span<const ControlRow> rows) {
    for (const ControlRow& row : rows) {
        QWidget* parent = row.in ? static_cast<QWidget*>(*row.in) : window;
        std::visit(
            [&](auto first) {
                using Control = std::remove_pointer_t<std::remove_pointer_t<decltype(first)>>;
                for (int element = 0; element < row.run.count; ++element) {
                    first[element] = createControl<Control>(parent, row, element);
                }
            },
            row.slot);
    }
}

} // namespace toolkit
