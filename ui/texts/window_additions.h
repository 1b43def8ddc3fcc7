// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/texts/language.h"

#include <QString>

namespace ui {

// The texts of what the program adds to the main window beside its design:
// context-menu entries and the result rows' tooltip.
struct WindowAdditionTexts {
    // The checkable menu entry that fills the list from the closest trains.
    QString closestTrainsFirst;
    // The result rows' tooltip while the entry is off and a closer mountable
    // train exists. %1: the train A-B-C-D, %2: its deviation as the +/- %
    // column shows it, %3: the menu entry's text.
    QString closerTrainExists;
    // The +/- % heading's tooltip: what the sign of a deviation means.
    QString deviationTip;
    // The preferences file is there but cannot be read. %1: its path.
    QString preferencesTitle, preferencesUnreadable;
};

const WindowAdditionTexts& WindowAdditionTextsFor(Language language);

} // namespace ui
