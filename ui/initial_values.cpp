// What the main window holds when it is created, before any settings arrive.

#include "ui/vortan.h"

#include "ui/number_text.h"

namespace {

// The gear list without a settings record: thirteen gears, the rest empty.
constexpr const char* InitialGears[] = {"30", "35", "40", "45", "50",  "55", "60",
                                        "65", "70", "75", "80", "120", "127"};

} // namespace

void Vortan::SetInitialValues() {
    for (std::size_t i = 0; i < Gear_set.size(); ++i) {
        Gear_set[i]->setText(i < std::size(InitialGears) ? QString::fromLatin1(InitialGears[i])
                                                         : QStringLiteral("0"));
    }
    // 1.5 mm written the way the user's locale writes it, so that the strict
    // reading of the first run accepts the program's own default.
    vmm->setText(ui::GeneralNumberText(1.5));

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
