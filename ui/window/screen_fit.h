// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;
class QScrollArea;
class QWidget;

namespace ui {

// Room kept for the frame a window manager puts around the window, while the
// window has not been framed yet and its own frame is not known.
inline constexpr QMargins WindowFrameAllowance{8, 32, 8, 8};

// Keeps a window whose controls stand at fixed places within its screen.
//
// Where the screen's available area holds the window's design size, nothing
// is done: the controls stay the window's own children, where the design
// puts them. Where it is smaller, the controls move, with their places
// unchanged, onto one page in a borderless scroll area that fills the window,
// and the window is made to fit the available area: every control can then be
// scrolled into view. On a larger screen (the window moved, the screen's
// area changed) the controls go back to the window.
class ScreenFit : public QObject {
public:
    // Watches `window`, whose controls need `designSize` of client area.
    ScreenFit(QWidget& window, QSize designSize);

    // The scroll area holding the controls, or null while the window holds them.
    QScrollArea* scrollArea() const { return area_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followScreen();
    void fit();
    void moveControlsIntoScrollArea();
    void moveControlsBackToWindow();
    void fitWindowInto(const QSize& room);

    QWidget& window_;
    QSize designSize_;
    QScrollArea* area_ = nullptr;
    QPointer<QScreen> screen_;
    bool followingWindow_ = false;
};

} // namespace ui
