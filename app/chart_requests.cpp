// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_requests.h"

#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QLocalSocket>
#include <QStandardPaths>

#include <utility>

namespace {

const QByteArray Request = "chart\n";
const QByteArray Done = "done\n";
constexpr int ConnectMs = 1000;
constexpr int AnswerMs = 5000;

// The display the program shows on, as a file name part: the platform and
// its display's name (":0", "wayland-0"); the headless platforms have none.
QString displayKey() {
    QString display = QGuiApplication::platformName();
    const QString name = QGuiApplication::platformName() == QStringLiteral("wayland")
                             ? qEnvironmentVariable("WAYLAND_DISPLAY")
                             : qEnvironmentVariable("DISPLAY");
    if (!name.isEmpty()) {
        display += QLatin1Char('-') + name;
    }
    for (QChar& c : display) {
        if (!c.isLetterOrNumber() && c != QLatin1Char('-')) {
            c = QLatin1Char('_');
        }
    }
    return display;
}

} // namespace

QString ChartRequestSocket() {
    // The user's runtime folder ($XDG_RUNTIME_DIR), which only the user may
    // enter; Qt makes one of the user's own under the temporary folder when
    // the session has none.
    const QDir runtime(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
    return runtime.filePath(QStringLiteral("org.example.Vortan.chart.") + displayKey());
}

bool AskRunningWindowForChart(const QString& socket) {
    QLocalSocket connection;
    connection.connectToServer(socket);
    if (!connection.waitForConnected(ConnectMs)) {
        return false;
    }
    connection.write(Request);
    if (!connection.waitForBytesWritten(ConnectMs)) {
        return false;
    }
    QByteArray answer;
    while (!answer.endsWith('\n') && connection.waitForReadyRead(AnswerMs)) {
        answer += connection.readAll();
    }
    return answer == Done;
}

ChartRequestListener::ChartRequestListener(const QString& socket, std::function<void()> openChart)
    : openChart_(std::move(openChart)) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socket) && server_.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalSocket probe;
        probe.connectToServer(socket);
        if (probe.waitForConnected(ConnectMs)) {
            return; // another window answers the requests
        }
        QLocalServer::removeServer(socket);
        server_.listen(socket);
    }
    connect(&server_, &QLocalServer::newConnection, this, &ChartRequestListener::answer);
}

void ChartRequestListener::answer() {
    while (QLocalSocket* connection = server_.nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] {
            if (!connection->canReadLine()) {
                return;
            }
            if (connection->readLine() == Request) {
                openChart_();
                connection->write(Done);
            }
            connection->disconnectFromServer();
        });
    }
}
