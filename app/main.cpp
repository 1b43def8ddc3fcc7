// SPDX-License-Identifier: GPL-3.0-or-later
// Vortan: change gears for small lathes. The command `vortan`: the commands
// without a display, --help and --version, and otherwise the window, whose
// library (with Qt's window libraries) is loaded only then.

#include "app/window_main.h"
#include "app/window_options.h"
#include "cli/command_line.h"
#include "ui/window/bound_controls.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLibrary>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <filesystem>
#include <system_error>

#ifndef VORTAN_VERSION
#error "VORTAN_VERSION comes from the project's version in CMakeLists.txt"
#endif
#ifndef VORTAN_WINDOW_FOLDER
#error "VORTAN_WINDOW_FOLDER is where the window's library lies, from the program's folder"
#endif

namespace {

// The usage of the commands, appended to --help.
QString commandsUsage() {
    return QLatin1Char('\n') + QString::fromStdString(cli::UsageText());
}

// Writes the whole text; false when the stream takes it only in part (a
// full disk, a closed pipe).
bool print(std::FILE* stream, const QString& text) {
    const QByteArray bytes = text.toLocal8Bit();
    const auto size = static_cast<std::size_t>(bytes.size());
    return std::fwrite(bytes.constData(), 1, size, stream) == size && std::fflush(stream) == 0;
}

// Prints an answer on standard output: done, or the output failure.
int answer(const QString& text) {
    if (!print(stdout, text)) {
        print(stderr, QStringLiteral("error: the output could not be written\n"));
        return cli::ExitOutputFailed;
    }
    return cli::ExitSuccess;
}

// Reads the command line before any window exists, with no display needed:
// answers --help and --version, and refuses an option that neither the
// window nor Qt takes, or a word that is no command, with the usage status.
// Returns the exit status when the program ends here, -1 when the window is
// to start.
int answerWithoutDisplay(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    AddWindowAndQtOptions(parser);
    const bool parsed = parser.parse(QCoreApplication::arguments());
    if (parser.isSet(QStringLiteral("version"))) {
        return answer(QCoreApplication::applicationName() + QLatin1Char(' ') +
                      QCoreApplication::applicationVersion() + QLatin1Char('\n'));
    }
    if (parser.isSet(QStringLiteral("help"))) {
        return answer(parser.helpText() + commandsUsage());
    }
    // A first word that is no option was meant as a command.
    if (argc >= 2 && argv[1][0] != '-') {
        print(stderr, QString::fromStdString(cli::UnknownCommandText(argv[1])));
        return cli::ExitUsage;
    }
    if (!parsed) {
        print(stderr, QStringLiteral("vortan: ") + parser.errorText() + QLatin1Char('\n'));
        return cli::ExitUsage;
    }
    if (!parser.positionalArguments().isEmpty()) {
        print(stderr, QString::fromStdString(cli::UnknownCommandText(
                          parser.positionalArguments().constFirst().toStdString())));
        return cli::ExitUsage;
    }
    return -1;
}

// Loads the window's library from its folder beside the program's and runs
// the window. The library stays loaded to the end of the process.
int runWindow(int argc, char** argv) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::filesystem::path library =
        (program.parent_path() / VORTAN_WINDOW_FOLDER / VORTAN_WINDOW_LIBRARY).lexically_normal();
    QLibrary window(QString::fromStdString(library.string()));
    const auto entry =
        reinterpret_cast<VortanWindowMainFunction>(window.resolve(VORTAN_WINDOW_ENTRY));
    if (entry == nullptr) {
        print(
            stderr,
            QStringLiteral("vortan: the window cannot be started: %1\n").arg(window.errorString()));
        return cli::ExitWindowUnavailable;
    }
    return entry(argc, argv);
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

    if (const int status = answerWithoutDisplay(argc, argv); status >= 0) {
        return status;
    }
    return runWindow(argc, argv);
}
