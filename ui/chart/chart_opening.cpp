// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart/chart_opening.h"

#include "ui/chart/chart_window.h"
#include "ui/window/main_window_link.h"

#include <QPointer>

namespace ui {

void OfferChart(MainWindowLink& main) {
    main.setChartOpener([&main, chart = QPointer<ChartWindow>()]() mutable {
        if (!chart) {
            chart = new ChartWindow(main); // owned by the main window
        }
        chart->workOutChart();
        chart->show();
        chart->raise();
        chart->activateWindow();
    });
}

} // namespace ui
