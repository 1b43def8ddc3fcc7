// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QWidget>

// The layout is written in twips, as the window was designed; Qt works in
// device-independent pixels. 15 twips make one pixel of the 96-dpi design,
// and Qt scales those pixels on high-DPI screens.
namespace toolkit {

inline constexpr int TwipsPerPixel = 15;
inline constexpr int TwipsPerInch = 1440;

constexpr int twipsToPixels(int twips) {
    // Rounded to the nearest pixel, halves away from zero.
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}

constexpr QPoint twipsPoint(int left, int top) {
    return QPoint(twipsToPixels(left), twipsToPixels(top));
}

constexpr QRect twipsRect(int left, int top, int width, int height) {
    return QRect(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                 twipsToPixels(height));
}

// A place and size in twips, relative to the container.
struct TwipsPlace {
    int left;
    int top;
    int width;
    int height;
};

inline void placeInTwips(QWidget* widget, const TwipsPlace& place) {
    widget->setGeometry(twipsRect(place.left, place.top, place.width, place.height));
}

} // namespace toolkit
