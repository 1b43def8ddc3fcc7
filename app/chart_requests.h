// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

// The threading chart asked of a window that already runs: `vortan --chart`
// in a desktop session where the program's window is open opens the chart in
// that window instead of starting a second main window. The two meet on a
// local socket of the user's own, one per display.

// The socket's path for this user and display. Needs the QGuiApplication.
QString ChartRequestSocket();

// Asks the window listening on `socket` to open its chart. True once that
// window has answered that it did; false when none listens or none answers,
// and the caller starts a window of its own.
bool AskRunningWindowForChart(const QString& socket);

// Listens on `socket` while it lives and calls `openChart` for each request.
// A live listener of another window keeps the socket: this one then stays
// silent. A socket file left by a window that ended without closing it is
// taken over.
class ChartRequestListener : public QObject {
public:
    ChartRequestListener(const QString& socket, std::function<void()> openChart);

private:
    void answer();

    QLocalServer server_;
    std::function<void()> openChart_;
};
