// SPDX-License-Identifier: GPL-3.0-or-later
// The window without a mouse, and the wheel over the table: focus, tab order,
// Enter in the pitch box, the print and quit shortcuts, the rows' wheel and keys.

#include "ui/window/vortan.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QWheelEvent>

namespace {

// Hands the wheel turned over a result row, and the keys that move the rows
// pressed in one, to the scroll bar: the rows scroll as they do under the
// wheel over the bar, or with the bar's own keys.
class RowsToBar : public QObject {
public:
    explicit RowsToBar(QScrollBar* bar) : QObject(bar), bar_(bar) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Wheel) {
            const auto* wheel = static_cast<QWheelEvent*>(event);
            QWheelEvent forwarded(bar_->mapFromGlobal(wheel->globalPosition()),
                                  wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(),
                                  wheel->buttons(), wheel->modifiers(), wheel->phase(),
                                  wheel->inverted(), wheel->source());
            QCoreApplication::sendEvent(bar_, &forwarded);
            return true;
        }
        if (event->type() == QEvent::KeyPress && movesRows(static_cast<QKeyEvent*>(event))) {
            QCoreApplication::sendEvent(bar_, event);
            return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    static bool movesRows(const QKeyEvent* key) {
        switch (key->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Home:
        case Qt::Key_End:
            return key->modifiers() == Qt::NoModifier;
        default:
            return false;
        }
    }

    QScrollBar* bar_;
};

} // namespace

void Vortan::setUpKeyboard() {
    // Tab goes through the working controls in reading order; the result
    // boxes only show results and are left out.
    QList<QWidget*> order{Option5, Option1, Option2, Option6, Sortir};
    for (toolkit::TextBox* gear : Gear_set) {
        order << gear;
    }
    order << Mod_gear << Mod_fin << mm << vmm << Tpi6 << vtpi << tpi << Pitch << Metr << Impe
          << Calcul << VScroll1 << Imprimer;
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    VScroll1->setFocusPolicy(Qt::StrongFocus);

    auto* rowsToBar = new RowsToBar(VScroll1);
    for (auto* column : {&Numero, &Gear_A, &Gear_B, &Gear_C, &Gear_D, &Marge, &Real_pitch}) {
        for (toolkit::TextBox* box : *column) {
            box->setFocusPolicy(Qt::ClickFocus);
            box->installEventFilter(rowsToBar);
        }
    }

    // Enter in the pitch box does what a click on the calculate button does,
    // while that button is there to click.
    connect(Pitch, &QLineEdit::returnPressed, this, [this] {
        if (!Calcul->isHidden()) {
            Calcul->click();
        }
    });
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, Imprimer,
            &QAbstractButton::click);
    // The desktop's quit keys; Ctrl+Q, the Linux desktops' own, where the
    // platform names none.
    QList<QKeySequence> quitKeys = QKeySequence::keyBindings(QKeySequence::Quit);
    if (quitKeys.isEmpty()) {
        quitKeys << QKeySequence(Qt::CTRL | Qt::Key_Q);
    }
    auto* quit = new QShortcut(this);
    quit->setKeys(quitKeys);
    connect(quit, &QShortcut::activated, Sortir, &QAbstractButton::click);

    Pitch->setFocus();
}
