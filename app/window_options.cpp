// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window_options.h"

#include <QCommandLineOption>
#include <QString>
#include <QStringList>

namespace {

// The options of QGuiApplication and QApplication (Qt 6.4), by whether they
// take a value.
constexpr const char* QtValuedOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
constexpr const char* QtFlagOptions[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

} // namespace

void AddWindowOptions(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Change gears for thread cutting on small lathes."));
    // Single-dash words are long options, as Qt's own are: "-reverse" is
    // not -r -e -v ... (a --version).
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Not addHelpOption(): its --help-all would promise Qt's options, which
    // the text below does not list.
    parser.addOption(QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                                        QStringLiteral("Displays this help.")));
    parser.addVersionOption();
    parser.addOption(
        QCommandLineOption(QStringLiteral("chart"),
                           QStringLiteral("Opens the threading chart with the main window.")));
}

void AddWindowAndQtOptions(QCommandLineParser& parser) {
    AddWindowOptions(parser);
    for (const char* name : QtValuedOptions) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}
