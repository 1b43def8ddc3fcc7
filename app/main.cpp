// Vortan: change gears for small lathes.

#include "cli/command_line.h"
#include "toolkit/fonts.h"
#include "ui/vortan.h"

#include <QApplication>

int main(int argc, char** argv) {
    if (cli::IsCommand(argc, argv)) {
        return cli::Run(argc, argv); // the command line: no display, no QApplication
    }
    QApplication app(argc, argv);
    // No organization name: the settings file lives in the user's data folder
    // under the program's name alone (~/.local/share/Vortan/Agearset.db).
    QApplication::setApplicationName(QStringLiteral("Vortan"));
    toolkit::installFontSubstitutions();

    Vortan window;
    window.start();
    window.show();
    return app.exec();
}
