// Vortan: change gears for small lathes.

#include "toolkit/fonts.h"
#include "ui/vortan.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // No organization name: the settings file lives in the user's data folder
    // under the program's name alone (~/.local/share/Vortan/Agearset.db).
    QApplication::setApplicationName(QStringLiteral("Vortan"));
    toolkit::installFontSubstitutions();

    Vortan window;
    window.start();
    window.show();
    if (QCoreApplication::arguments().contains(QStringLiteral("--chart")))
        window.OpenChart();
    return app.exec();
}
