// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The threading chart asked of a window that already runs: `vortan --chart`
// in a desktop session where the program's window is open opens the chart in
// that window instead of starting a second main window. The two meet on a
// local socket of the user's own, one per display. The socket is a plain
// Unix socket watched by the window's event loop, so that the window loads
// no network library for it.

// The socket's path for this user and display. Needs the QGuiApplication.
QString ChartRequestSocket();

// Asks the window listening on `socket` to open its chart. True once that
// window has taken the request (it answers, then opens the chart); false
// when none listens or none answers, and the caller starts a window of its own.
bool AskRunningWindowForChart(const QString& socket);

// Listens on `socket` while it lives and calls `openChart` for each request.
// A live listener of another window keeps the socket: this one then stays
// silent. A socket file left by a window that ended without closing it is
// taken over. The socket file is removed when the listener ends.
class ChartRequestListener : public QObject {
public:
    ChartRequestListener(const QString& socket, std::function<void()> openChart);
    ~ChartRequestListener() override;
    ChartRequestListener(const ChartRequestListener&) = delete;
    ChartRequestListener& operator=(const ChartRequestListener&) = delete;

    // True while this listener holds the socket.
    bool listening() const { return listening_ >= 0; }

private:
    void acceptRequests();

    QByteArray path_;
    int listening_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::function<void()> openChart_;
};
