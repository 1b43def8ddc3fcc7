// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part of the hello program: a QApplication and one label.

#include <QApplication>
#include <QLabel>

extern "C" int HelloWindowMain(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Hello"));
    // The main window's size: both fill as many pixels.
    window.resize(755, 580);
    window.show();
    return app.exec();
}
