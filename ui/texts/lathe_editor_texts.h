// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/texts/language.h"

#include <QString>

namespace ui {

// The texts of the lathe editor, opened from the chart window.
struct LatheEditorTexts {
    QString title;      // of its window
    QString openEditor; // the chart window's button that opens it, with its mnemonic
    QString profiles;   // the heading of the list of lathes
    // The buttons, each with a mnemonic of its own in its language.
    QString add, duplicate, rename, remove, fromMain, useInMain, save, revert, close;
    // One profile shared as a JSON file.
    QString importProfile, exportProfile; // buttons too
    QString importTitle, exportTitle, jsonFilter;
    QString imported;   // %1: the lathe's name
    QString exported;   // %1: the path
    QString notWritten; // %1: the path, %2: the reason
    QString notRead;    // %1: the path

    // The fields, each also naming itself in a fault.
    QString name, leadScrew, leadScrewPitch, singleGears, comboPairs, dial, banjo;
    QString gear;      // %1: its number, 1 to 24
    QString comboGear; // %1: the pair, 1 to 4; %2: the gear of the pair, 1 or 2
    QString module, axisDistance, shortestCentres, shaftClearance, longestCentres, largestDiameter;
    QString optionalHint; // the placeholder of a limit the lathe may not have

    // Why a field cannot be saved. %1: the field's name.
    QString needsNumber, needsName, nameTaken, tooLarge;

    QString newName;        // of an added lathe
    QString copyName;       // %1: the lathe duplicated
    QString newNameLabel;   // the question of a rename
    QString deleteQuestion; // %1: the lathe's name
    // On closing with edits not saved: save them, let them go, or go on
    // editing. %1: the lathe's name.
    QString saveQuestion;
};

const LatheEditorTexts& LatheEditorTextsFor(Language language);

} // namespace ui
