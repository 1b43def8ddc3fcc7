// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window/screen_fit.h"

#include "toolkit/colours.h"

#include <QEvent>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

// Gives `to` the controls of `from`, each at its place, in their stacking
// order (each one moved lies in front of the ones moved before), shown or
// hidden as they were. Windows of their own (the report page, menus, dialogs)
// and `keep` stay where they are.
void moveControls(QWidget& from, QWidget& to, const QWidget* keep) {
    const QObjectList children = from.children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (!control || control == keep || control->isWindow()) {
            continue;
        }
        const bool shown = !control->isHidden();
        control->setParent(&to);
        if (shown) {
            control->show();
        }
    }
}

// The frame around the window: its own once a window manager has framed it,
// else the room kept for one.
QMargins frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    if (handle && window.isVisible() && !handle->frameMargins().isNull()) {
        return handle->frameMargins();
    }
    return WindowFrameAllowance;
}

} // namespace

ScreenFit::ScreenFit(QWidget& window, QSize designSize)
    : QObject(&window), window_(window), designSize_(designSize) {
    window_.installEventFilter(this);
}

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    // The window's screen is known when it is shown: before it is mapped,
    // so that it appears at its fitted size.
    if (watched == &window_ && event->type() == QEvent::Show) {
        followScreen();
        fit();
    }
    return QObject::eventFilter(watched, event);
}

void ScreenFit::followScreen() {
    if (!followingWindow_ && window_.windowHandle()) {
        followingWindow_ = true;
        connect(window_.windowHandle(), &QWindow::screenChanged, this, [this] {
            followScreen();
            fit();
        });
    }
    QScreen* screen = window_.screen();
    if (screen == screen_) {
        return;
    }
    if (screen_) {
        disconnect(screen_, nullptr, this, nullptr);
    }
    screen_ = screen;
    if (screen_) {
        connect(screen_, &QScreen::availableGeometryChanged, this, &ScreenFit::fit);
    }
}

void ScreenFit::fit() {
    const QScreen* screen = window_.screen();
    if (!screen) {
        return;
    }
    const QRect available = screen->availableGeometry();
    const bool tooSmall =
        available.width() < designSize_.width() || available.height() < designSize_.height();
    if (tooSmall && !area_) {
        moveControlsIntoScrollArea();
    } else if (!tooSmall && area_) {
        moveControlsBackToWindow();
    }
    if (area_) {
        fitWindowInto(available.size());
        // Kept within the available area, its title bar included.
        const QMargins frame = frameOf(window_);
        const QRect framed(window_.pos(), window_.size().grownBy(frame));
        const int left = std::max(available.left(),
                                  std::min(framed.left(), available.right() + 1 - framed.width()));
        const int top = std::max(available.top(),
                                 std::min(framed.top(), available.bottom() + 1 - framed.height()));
        if (QPoint(left, top) != framed.topLeft()) {
            window_.move(left, top);
        }
    }
}

void ScreenFit::moveControlsIntoScrollArea() {
    QWidget* focus = window_.focusWidget();

    area_ = new QScrollArea(&window_);
    area_->setObjectName(QStringLiteral("VortanScrollArea"));
    area_->setFrameShape(QFrame::NoFrame);
    // The area is no stop of its own for Tab: the controls on its page are.
    area_->setFocusPolicy(Qt::NoFocus);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("VortanPage"));
    page->setMinimumSize(designSize_);
    page->resize(designSize_);
    toolkit::setBackground(page, toolkit::Peach);
    toolkit::setBackground(area_->viewport(), toolkit::Peach);
    area_->setWidget(page);

    auto* layout = new QVBoxLayout(&window_);
    layout->setContentsMargins(QMargins());
    layout->addWidget(area_);

    moveControls(window_, *page, area_);
    // First among the window's children, so that a search by name from the
    // window meets the controls on the page before those of the report page,
    // a window of its own whose controls share some of their names.
    area_->lower();
    area_->show();
    page->show();
    window_.setMinimumSize(QSize(0, 0));
    if (focus) {
        focus->setFocus();
    }
}

void ScreenFit::moveControlsBackToWindow() {
    QWidget* focus = window_.focusWidget();
    QWidget* page = area_->widget();
    delete window_.layout();
    moveControls(*page, window_, nullptr);
    delete area_;
    area_ = nullptr;
    window_.setMinimumSize(designSize_);
    window_.resize(designSize_);
    if (focus) {
        focus->setFocus();
    }
}

// As large as the page with the bars it then needs, as far as the room allows.
void ScreenFit::fitWindowInto(const QSize& available) {
    const QSize room = available.shrunkBy(frameOf(window_));
    const int bar = area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_);
    QSize wanted = designSize_;
    bool scrollsDown = wanted.height() > room.height();
    const bool scrollsAcross = wanted.width() + (scrollsDown ? bar : 0) > room.width();
    scrollsDown = scrollsDown || (scrollsAcross && wanted.height() + bar > room.height());
    if (scrollsDown) {
        wanted.rwidth() += bar;
    }
    if (scrollsAcross) {
        wanted.rheight() += bar;
    }
    window_.resize(wanted.boundedTo(room));
}

} // namespace ui
