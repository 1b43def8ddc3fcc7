// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/result_additions.h"

#include "ui/texts/window_additions.h"
#include "ui/window/vortan.h"

namespace ui {

void AddDeviationTip(Vortan& w) {
    toolkit::Label* heading = w.Label1[13];
    auto name = [&w, heading] {
        heading->setToolTip(WindowAdditionTextsFor(w.language()).deviationTip);
    };
    QObject::connect(w.lang, &toolkit::Label::Change, heading, name);
    name();
}

} // namespace ui
