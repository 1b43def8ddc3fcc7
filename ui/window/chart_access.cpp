// SPDX-License-Identifier: GPL-3.0-or-later
// The ways into the threading chart from the main window: its context menu
// (a right click anywhere on it) and a shortcut. Neither adds a control.

#include "ui/window/vortan.h"

#include "ui/texts/chart_texts.h"
#include "ui/window/main_window_link.h"

#include <QAction>
#include <QMenu>

void Vortan::installChartAccess() {
    auto* open = new QAction(this);
    open->setObjectName(QStringLiteral("openChart"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open); // the shortcut works while the window is active
    connect(open, &QAction::triggered, this, [this] { link().openChart(); });

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("chartMenu"));
    menu->addAction(open);
    installClosestFirst(*menu);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& pos) { menu->popup(mapToGlobal(pos)); });

    auto name = [this, open] { open->setText(ui::ChartTextsFor(language()).openChart); };
    connect(lang, &toolkit::Label::Change, open, name);
    name();
}
