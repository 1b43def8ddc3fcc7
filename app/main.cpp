// Vortan: change gears for small lathes.

#include "app/chart_requests.h"
#include "cli/command_line.h"
#include "toolkit/fonts.h"
#include "ui/chart/chart_opening.h"
#include "ui/window/bound_controls.h"
#include "ui/window/gear_icon.h"
#include "ui/window/main_window_link.h"
#include "ui/window/vortan.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdio>

#ifndef VORTAN_VERSION
#error "VORTAN_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace {

// Exit status for a malformed command line (sysexits' EX_USAGE).
constexpr int UsageError = 64;

// The usage of the commands, appended to --help.
QString commandsUsage() {
    return QLatin1Char('\n') + QString::fromStdString(cli::UsageText());
}

// The options of the window's start. --help and --version are read here too.
void addWindowOptions(QCommandLineParser& parser) {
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

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Answers --help and --version without a display. Returns the exit status
// when the program ends here, -1 when the window is to start. Options it does
// not know are left for the second reading, after Qt has taken its own
// (-platform, -style, ...) from the command line.
int answerWithoutDisplay(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    addWindowOptions(parser);
    parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) {
        print(stdout, QCoreApplication::applicationName() + QLatin1Char(' ') +
                          QCoreApplication::applicationVersion() + QLatin1Char('\n'));
        return 0;
    }
    if (parser.isSet(QStringLiteral("help"))) {
        print(stdout, parser.helpText() + commandsUsage());
        return 0;
    }
    return -1;
}

int runWindow(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    addWindowOptions(parser);
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, parser.errorText() + QLatin1Char('\n'));
        return UsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QStringLiteral("Unexpected argument: ") +
                          parser.positionalArguments().constFirst() + QLatin1Char('\n'));
        return UsageError;
    }
    // The chart asked for while a window runs opens there.
    const QString chartSocket = ChartRequestSocket();
    const bool chart = parser.isSet(QStringLiteral("chart"));
    if (chart && AskRunningWindowForChart(chartSocket)) {
        return 0;
    }
    toolkit::installFontSubstitutions();
    // The gear for every window of the program, message boxes included.
    QApplication::setWindowIcon(GearIcon());

    Vortan window;
    ui::OfferChart(window.link());
    window.start();
    const ChartRequestListener chartRequests(chartSocket, [&window] { window.link().openChart(); });
    window.show();
    if (chart) {
        window.link().openChart();
    }
    return app.exec();
}

} // namespace

int main(int argc, char** argv) {
    if (cli::IsCommand(argc, argv)) {
        // The command line: no display, no QApplication.
        return cli::Run(argc, argv, ui::InitialRecord());
    }
    // No organization name: the settings file lives in the user's data folder
    // under the program's name alone (~/.local/share/Vortan/Agearset.db).
    QCoreApplication::setApplicationName(QStringLiteral("Vortan"));
    QCoreApplication::setApplicationVersion(QStringLiteral(VORTAN_VERSION));
    // Matches the installed desktop entry, so that the desktop shows the
    // window under the entry's name and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.example.Vortan"));

    if (const int status = answerWithoutDisplay(argc, argv); status >= 0) {
        return status;
    }
    return runWindow(argc, argv);
}
