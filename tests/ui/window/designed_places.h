// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The places and sizes of the main window's controls, in twips, typed from
// the window's design independently of the layout table of the program.

#include <QList>
#include <QString>

struct Place {
    QString name;
    const char* container; // object name of the parent
    int left, top, width, height;
};

// Every control but the lines and the two-gear note, which fits its text.
QList<Place> designedPlaces();
