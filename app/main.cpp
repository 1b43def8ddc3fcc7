// Vortan: change gears for small lathes.

#include "ui/toolkit/fonts.h"
#include "ui/vortan.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    toolkit::installFontSubstitutions();

    Vortan window;
    window.start();
    window.show();
    return app.exec();
}
