// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/colours.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>

namespace toolkit {

namespace {

// Marks a window that has the program's palette.
constexpr const char* ProgramPaletteProperty = "vortanProgramPalette";

// The popups that Qt opens for a window's widgets (context menus, the lists
// of drop-downs) are windows of their own and take the desktop's palette, not
// their window's. This gives each popup of a marked window the program's
// palette as it is shown, also after the desktop's palette has changed.
class PopupPalette : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* popup = static_cast<QWidget*>(watched);
            QWidget* opener = popup->parentWidget();
            if (popup->windowType() == Qt::Popup && opener &&
                opener->window()->property(ProgramPaletteProperty).toBool()) {
                popup->setPalette(programPalette());
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

void keepPopupsInProgramPalette() {
    static PopupPalette* filter = nullptr;
    if (!filter && QCoreApplication::instance()) {
        filter = new PopupPalette(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(filter);
    }
}

} // namespace

QPalette programPalette() {
    QPalette palette(Black, ButtonFace, White, QColor(160, 160, 160), QColor(200, 200, 200), Black,
                     White, White, ButtonFace);
    palette.setColor(QPalette::Shadow, QColor(105, 105, 105));
    palette.setColor(QPalette::AlternateBase, QColor(245, 245, 245));
    palette.setColor(QPalette::Highlight, QColor(0, 120, 215));
    palette.setColor(QPalette::HighlightedText, White);
    palette.setColor(QPalette::Link, Blue);
    palette.setColor(QPalette::LinkVisited, QColor(128, 0, 128));
    palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 220));
    palette.setColor(QPalette::ToolTipText, Black);
    palette.setColor(QPalette::PlaceholderText, QColor(128, 128, 128));
    const QColor greyText(120, 120, 120);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, greyText);
    }
    // Marks every role of every group as the program's own.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = QPalette::ColorGroup(group);
            const auto r = QPalette::ColorRole(role);
            if (r != QPalette::NoRole) {
                palette.setBrush(g, r, palette.brush(g, r));
            }
        }
    }
    return palette;
}

void useProgramPalette(QWidget* window, const QColor& background) {
    window->setPalette(programPalette());
    setBackground(window, background);
    window->setProperty(ProgramPaletteProperty, true);
    keepPopupsInProgramPalette();
}

void setBackground(QWidget* widget, const QColor& colour) {
    // The role each kind paints its ground with: a box its inside (Base), a
    // button its face (Button), a label or frame its whole (Window).
    QPalette palette = widget->palette();
    palette.setColor(widget->backgroundRole(), colour);
    widget->setPalette(palette);
    // Boxes and push buttons paint their own ground; the others are filled.
    if (!qobject_cast<QLineEdit*>(widget) && !qobject_cast<QPushButton*>(widget)) {
        widget->setAutoFillBackground(true);
    }
}

void setForeground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    widget->setPalette(palette);
}

void setTransparent(QWidget* widget) {
    widget->setAutoFillBackground(false);
    widget->setAttribute(Qt::WA_TranslucentBackground, false);
    widget->setAttribute(Qt::WA_NoSystemBackground, true);
}

} // namespace toolkit
