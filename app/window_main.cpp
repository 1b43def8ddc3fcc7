// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start: the library that `vortan` loads when no command
// is given.

#include "app/window_main.h"

#include "app/chart_requests.h"
#include "app/window_options.h"
#include "cli/command_line.h"
#include "settings/record_read_ahead.h"
#include "settings/settings_store.h"
#include "toolkit/fonts.h"
#include "ui/chart/chart_opening.h"
#include "ui/window/gear_icon.h"
#include "ui/window/main_window_link.h"
#include "ui/window/vortan.h"

#include <QAccessible>
#include <QApplication>
#include <QCommandLineParser>
#include <QScopeGuard>
#include <QString>

#include <cstdio>
#include <future>

namespace {

void printError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}

} // namespace

extern "C" int VortanWindowMain(int argc, char** argv) {
    // Matches the installed desktop entry, so that the desktop shows the
    // window under the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Vortan"));
    // Read while Qt connects to the display: the window's first text box
    // needs the fonts.
    toolkit::FontConfigurationReading fontConfiguration;
    QApplication app(argc, argv);
    // Qt hands fontconfig's configuration back as the application goes: the
    // reading ends first, whichever way this returns.
    const auto readingEndsFirst = qScopeGuard([&fontConfiguration] { fontConfiguration.wait(); });
    // Read again once Qt has taken its own options: what is left was read
    // before the library was loaded, so this refuses nothing new.
    QCommandLineParser parser;
    AddWindowOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        printError(parser.errorText() + QLatin1Char('\n'));
        return cli::ExitUsage;
    }
    if (!parser.positionalArguments().isEmpty()) {
        printError(QStringLiteral("Unexpected argument: ") +
                   parser.positionalArguments().constFirst() + QLatin1Char('\n'));
        return cli::ExitUsage;
    }
    // The chart asked for while a window runs opens there.
    const QString chartSocket = ChartRequestSocket();
    const bool chart = parser.isSet(QStringLiteral("chart"));
    if (chart && AskRunningWindowForChart(chartSocket)) {
        return 0;
    }
    // The window's fonts come next, once the aside reading of fontconfig has ended.
    fontConfiguration.wait();
    toolkit::installFontSubstitutions();
    const std::future<void> designFontLookup = toolkit::lookUpDesignFontAside();
    // Qt's accessibility starts here rather than at the first control: it can
    // wait some milliseconds for the session bus, while the font lookup goes on.
    QAccessible::isActive();
    // The gear for every window of the program, message boxes included; it is
    // drawn while the window is built.
    QApplication::setWindowIcon(GearIconDrawnAside());

    // The settings file is read while the window is built.
    const settings::SettingsStore store;
    settings::RecordReadAhead storedRecord(store);
    Vortan window(store);
    ui::OfferChart(window.link());
    window.start(storedRecord.take());
    const ChartRequestListener chartRequests(chartSocket, [&window] { window.link().openChart(); });
    window.show();
    if (chart) {
        window.link().openChart();
    }
    return app.exec();
}
