// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/chart_requests.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

namespace {

const QByteArray Request = "chart\n";
const QByteArray Done = "done\n";
constexpr int ConnectMs = 1000;
constexpr int AnswerMs = 5000;
// A request is one short line; a connection that sends more without ending
// its line is no request.
constexpr qsizetype LongestLine = 256;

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

// The socket's address; false when the path is too long for one.
bool socketAddress(const QByteArray& path, sockaddr_un& address) {
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    return true;
}

// A descriptor that is closed when it goes out of scope, unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A connected stream socket to `path`, or -1. A connection waits at most
// ConnectMs for the listener to take it, and so does each write.
int connectTo(const QByteArray& path) {
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        return -1;
    }
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) {
        return -1;
    }
    const timeval wait{ConnectMs / 1000, (ConnectMs % 1000) * 1000};
    ::setsockopt(fd.get(), SOL_SOCKET, SO_SNDTIMEO, &wait, sizeof wait);
    int result = 0;
    do {
        result = ::connect(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address);
    } while (result != 0 && errno == EINTR);
    return result == 0 ? fd.release() : -1;
}

// Sends all of `bytes`; false when the peer takes them only in part.
bool sendAll(int fd, const QByteArray& bytes) {
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent,
                                 static_cast<std::size_t>(bytes.size() - sent), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        sent += n;
    }
    return true;
}

// One accepted connection: reads a line, answers a chart request, and ends.
class RequestConnection : public QObject {
public:
    RequestConnection(int fd, const std::function<void()>& openChart, QObject* parent)
        : QObject(parent), fd_(fd), openChart_(openChart),
          notifier_(new QSocketNotifier(fd, QSocketNotifier::Read, this)) {
        connect(notifier_, &QSocketNotifier::activated, this, &RequestConnection::read);
    }
    ~RequestConnection() override { ::close(fd_); }
    RequestConnection(const RequestConnection&) = delete;
    RequestConnection& operator=(const RequestConnection&) = delete;

private:
    void read() {
        char buffer[LongestLine];
        for (;;) {
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                return; // the rest of the line comes later
            }
            if (n <= 0) {
                end(); // closed before a whole line
                return;
            }
            received_.append(buffer, n);
            if (const qsizetype lineEnd = received_.indexOf('\n'); lineEnd >= 0) {
                notifier_->setEnabled(false);
                if (received_.first(lineEnd + 1) == Request) {
                    // Answered before the chart opens: the asking program
                    // ends at once, however long the chart takes to show.
                    sendAll(fd_, Done);
                    openChart_();
                }
                end();
                return;
            }
            if (received_.size() > LongestLine) {
                end();
                return;
            }
        }
    }

    void end() {
        notifier_->setEnabled(false);
        deleteLater();
    }

    int fd_;
    const std::function<void()>& openChart_;
    QSocketNotifier* notifier_;
    QByteArray received_;
};

// A socket bound at `path` and listening, reachable by the user alone; -1
// when the address is taken or the socket cannot be made.
int listenAt(const QByteArray& path, int& error) {
    sockaddr_un address;
    if (!socketAddress(path, address)) {
        error = ENAMETOOLONG;
        return -1;
    }
    Descriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (fd.get() < 0) {
        error = errno;
        return -1;
    }
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        error = errno;
        return -1;
    }
    // No one can connect before listen(): the file is the user's alone by then.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), 8) != 0) {
        error = errno;
        ::unlink(path.constData());
        return -1;
    }
    return fd.release();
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
    const Descriptor fd(connectTo(QFile::encodeName(socket)));
    if (fd.get() < 0 || !sendAll(fd.get(), Request)) {
        return false;
    }
    QByteArray answer;
    while (!answer.endsWith('\n') && answer.size() <= LongestLine) {
        pollfd wanted{fd.get(), POLLIN, 0};
        const int ready = ::poll(&wanted, 1, AnswerMs);
        if (ready < 0 && errno == EINTR) {
            continue;
        }
        if (ready <= 0) {
            return false;
        }
        char buffer[LongestLine];
        const ssize_t n = ::recv(fd.get(), buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        answer.append(buffer, n);
    }
    return answer == Done;
}

ChartRequestListener::ChartRequestListener(const QString& socket, std::function<void()> openChart)
    : path_(QFile::encodeName(socket)), openChart_(std::move(openChart)) {
    int error = 0;
    listening_ = listenAt(path_, error);
    if (listening_ < 0 && error == EADDRINUSE) {
        if (const Descriptor probe(connectTo(path_)); probe.get() >= 0) {
            return; // another window answers the requests
        }
        ::unlink(path_.constData());
        listening_ = listenAt(path_, error);
    }
    if (listening_ < 0) {
        return;
    }
    notifier_ = new QSocketNotifier(listening_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &ChartRequestListener::acceptRequests);
}

ChartRequestListener::~ChartRequestListener() {
    if (listening_ >= 0) {
        delete notifier_;
        ::close(listening_);
        ::unlink(path_.constData());
    }
}

void ChartRequestListener::acceptRequests() {
    for (;;) {
        const int connection =
            ::accept4(listening_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (connection < 0) {
            if (errno == EINTR) {
                continue;
            }
            return; // none waiting (EAGAIN), or a passing fault: the next one is taken
        }
        new RequestConnection(connection, openChart_, this);
    }
}
