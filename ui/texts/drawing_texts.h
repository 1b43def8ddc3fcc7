// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calc/banjo_geometry.h"
#include "ui/texts/language.h"

#include <QString>

#include <array>

namespace ui {

// The texts of the train drawn on its banjo, in one language.
struct DrawingTexts {
    QString title;               // of the panel
    QString idler;               // the gear of any size on the stud of a two-gear train
    QString slot;                // the banjo's slot
    QString noTrain;             // when the boxes hold no train that can be drawn
    QString allFit;              // under a train that passes every test
    QString printTitle;          // the printed sheet's heading, %1: the pitch, %2: the train
    QString saveLabel;           // before the two buttons
    QString saveSvg, savePng;    // the buttons, with their mnemonics
    QString svgTitle, svgFilter; // the save dialogs
    QString pngTitle, pngFilter;
    QString saved;  // %1: the path
    QString failed; // %1: the path, %2: the reason
    // Why each test 1 to 8 fails, said where it fails.
    std::array<QString, calc::BanjoTestCount> reasons;
};

const DrawingTexts& DrawingTextsFor(Language language);

// A failed test with the lathe's numbers, the inequality as it stands:
// "B hits the lead screw's shaft: 14 mm < 15 mm".
QString FaultReasonText(Language language, const calc::BanjoStatement& statement);

} // namespace ui
