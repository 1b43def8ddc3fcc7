// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_opening.h"

#include "ui/chart/chart_window.h"
#include "ui/chart/lathe_editor.h"
#include "ui/window/main_window_link.h"

#include <QPointer>

#include <memory>

namespace ui {

void OfferChart(MainWindowLink& main) {
    // Made by the first opening; owned by the main window.
    auto chart = std::make_shared<QPointer<ChartWindow>>();
    main.setChartOpener([&main, chart] {
        if (!*chart) {
            *chart = new ChartWindow(main);
        }
        ChartWindow* opened = *chart;
        opened->workOutChart();
        opened->show();
        opened->raise();
        opened->activateWindow();
    });
    // A lathe edited and not saved holds the main window's closing until it
    // is saved or let go; the main window then closes again.
    main.setClosingQuestion([&main, chart] {
        LatheEditor* editor = *chart ? (*chart)->latheEditor() : nullptr;
        QWidget* window = &main.window();
        return editor && editor->askAboutUnsavedEdits([window] { window->close(); });
    });
}

} // namespace ui
