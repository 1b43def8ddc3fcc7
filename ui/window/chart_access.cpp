// The ways into the threading chart from the main window: its context menu
// (a right click anywhere on it) and a shortcut. Neither adds a control.

#include "ui/window/vortan.h"

#include "ui/chart/chart_window.h"
#include "ui/texts/chart_texts.h"

#include <QAction>
#include <QMenu>

void Vortan::InstallChartAccess() {
    auto* open = new QAction(this);
    open->setObjectName(QStringLiteral("openChart"));
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    open->setShortcutContext(Qt::WindowShortcut);
    addAction(open); // the shortcut works while the window is active
    connect(open, &QAction::triggered, this, &Vortan::OpenChart);

    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("chartMenu"));
    menu->addAction(open);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, menu,
            [this, menu](const QPoint& pos) { menu->popup(mapToGlobal(pos)); });

    auto name = [this, open] { open->setText(ui::ChartTextsForCode(lang->caption()).openChart); };
    connect(lang, &toolkit::Label::Change, open, name);
    name();
}

void Vortan::OpenChart() {
    if (!chart_) {
        chart_ = new ui::ChartWindow(*this);
    }
    chart_->MakeChart();
    chart_->show();
    chart_->raise();
    chart_->activateWindow();
}
