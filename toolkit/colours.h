// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QPalette>
#include <QWidget>

namespace toolkit {

inline const QColor Peach{255, 224, 192};
inline const QColor White{255, 255, 255};
inline const QColor Black{0, 0, 0};
inline const QColor Red{255, 0, 0};
inline const QColor Green{0, 255, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor LightYellow{255, 255, 128};
inline const QColor LightGrey{224, 224, 224};
// The face of a control that has no colour of its own: buttons, dialogs.
inline const QColor ButtonFace{240, 240, 240};

// The program's one palette: black text, white boxes, grey buttons, in every
// state, whatever the desktop's theme. Every role is set, so nothing of the
// application's palette shows through.
QPalette programPalette();

// Gives a window the program's palette, and `background` behind its controls.
// The popups of its widgets (context menus, drop-down lists) get the program's
// palette too, each time they open.
void useProgramPalette(QWidget* window, const QColor& background);

// Fills the widget's own background with a solid colour: the face of a
// button, the inside of a text box, the whole of anything else.
void setBackground(QWidget* widget, const QColor& colour);
// Sets the colour of the widget's text.
void setForeground(QWidget* widget, const QColor& colour);
// Lets the container show through: the widget paints no background.
void setTransparent(QWidget* widget);

} // namespace toolkit
