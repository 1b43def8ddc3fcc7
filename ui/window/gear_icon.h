// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <array>

// The program's picture: two change gears in mesh, drawn by the program. The
// window's icon and the installed icon files are all made from this one
// drawing.

// The sizes in pixels of the icon images, in the window's icon and installed.
inline constexpr std::array<int, 7> GearIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The gears on a transparent square of `size` pixels.
QImage GearImage(int size);

// The same gears as a scalable SVG document.
QByteArray GearSvg();

// The window's icon: the gears at each of GearIconSizes.
QIcon GearIcon();
// The same icon, its images drawn on a thread of their own from this call on,
// while the caller goes on; the icon waits for them when it is first asked
// for a size or a picture.
QIcon GearIconDrawnAside();
