// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window holds when it is created, before any settings arrive.

#include "ui/window/vortan.h"

#include "ui/texts/language_texts.h"
#include "ui/window/bound_controls.h"
#include "ui/window/settings_binding.h"

void Vortan::setInitialValues(const std::vector<settings::Binding>& bound) {
    const settings::Record initial = ui::InitialRecord();
    for (std::size_t i = 0; i < bound.size(); ++i) {
        bound[i].write(initial[i]); // 1.5 mm shown as the user's locale writes it
    }

    Label2[0]->setCaption(ui::Label2_0());
    Label2[1]->setCaption(ui::Label2_1());

    Option2->select();
    mm->select();
    Impe->select();

    VScroll1->setRange(0, 100);
    VScroll1->setSingleStep(1);
    VScroll1->setPageStep(8);
    VScroll1->setValue(0);
}
