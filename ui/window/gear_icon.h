// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>

#include <array>

// The program's picture: two change gears in mesh, drawn by the program. The
// window's icon and the installed icon files are all made from this one
// drawing.

// The sizes in pixels of the installed icon images.
inline constexpr std::array<int, 7> GearIconSizes = {16, 24, 32, 48, 64, 128, 256};

// The sizes of the window's own icon, which every window of the program hands
// to the display as it is created, before it is first shown: up to the
// largest that title bars, task bars and window switchers ask for. The
// desktop takes larger pictures from the installed icon files; a 256-pixel
// image would add 256 KiB to each window's creation.
inline constexpr std::array<int, 6> WindowIconSizes = {16, 24, 32, 48, 64, 128};

// The gears on a transparent square of `size` pixels.
QImage GearImage(int size);

// The same gears as a scalable SVG document.
QByteArray GearSvg();

// The window's icon: the gears at each of WindowIconSizes.
QIcon GearIcon();
// The same icon, its images drawn on a thread of their own from this call on,
// while the caller goes on; the icon waits for them when it is first asked
// for a size or a picture.
QIcon GearIconDrawnAside();
