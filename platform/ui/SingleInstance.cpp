#include "platform/ui/SingleInstance.h"

#include "platform/core/UniqueFd.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace platform {

namespace {

// The request is the line "raise", and after it, in the same write, the launcher's activation
// token when the second start was given one ("activation-token TOKEN"); an instance that knows
// only the first line still raises its window.
constexpr char kRaiseRequest[] = "raise\n";
constexpr char kTokenPrefix[] = "activation-token ";
constexpr char kRaisedReply[] = "raised\n";
constexpr qsizetype kMaxLine = 64; // the reply
// Longer than any request: a peer that sends more is not ours.
constexpr qsizetype kMaxRequest = 1024;
constexpr qsizetype kMaxToken = 512;

// A token as the protocol carries it: printable ASCII without blanks, not too long.
bool isToken(const QByteArray& token)
{
    return !token.isEmpty() && token.size() <= kMaxToken &&
           std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}
// Peers that connect and say nothing are dropped, oldest first, beyond this many.
constexpr std::size_t kMaxConnections = 8;

QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

// The socket's address, or nothing when the path does not fit sun_path (with its terminating 0).
std::optional<sockaddr_un> addressOf(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (encoded.isEmpty() || std::size_t(encoded.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    return address;
}

int pollTimeout(const QDeadlineTimer& deadline)
{
    if (deadline.isForever())
        return -1;
    return int(std::clamp<qint64>(deadline.remainingTime(), 0, 60'000));
}

// Waits for `events` on `fd` until `deadline`; false on a timeout or an error.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline)
{
    for (;;) {
        pollfd entry{fd, events, 0};
        const int ready = ::poll(&entry, 1, pollTimeout(deadline));
        if (ready > 0)
            return (entry.revents & events) != 0;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Sends all of `data`, waiting for room no later than `deadline`. MSG_NOSIGNAL: a peer gone away
// is an error here, not a SIGPIPE that ends the program.
bool sendAll(int fd, const char* data, std::size_t size, const QDeadlineTimer& deadline)
{
    while (size > 0) {
        const ssize_t sent = ::send(fd, data, size, MSG_NOSIGNAL);
        if (sent > 0) {
            data += sent;
            size -= std::size_t(sent);
        } else if (sent < 0 && errno == EINTR) {
            continue;
        } else if (sent < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

using Fd = UniqueFd;

} // namespace

struct SingleInstance::Connection {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray pending;
};

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent)
    , m_key(key.isEmpty() ? defaultKey() : std::move(key))
{
}

SingleInstance::~SingleInstance()
{
    closeServer();
}

QString SingleInstance::keyFor(const QString& programPath)
{
    const QString absolute = QFileInfo(programPath).absoluteFilePath();
    return QString::fromLatin1(
        QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha1).toHex().left(16));
}

QString SingleInstance::defaultKey()
{
    return keyFor(QCoreApplication::applicationFilePath());
}

QString SingleInstance::lockFilePathFor(const QString& key)
{
    return runtimeFolder() + QStringLiteral("/quorvane-%1.lock").arg(key);
}

QString SingleInstance::serverNameFor(const QString& key)
{
    // The socket file itself; earlier versions' QLocalServer used a full path as it was, so old and
    // new instances meet at the same file.
    return runtimeFolder() + QStringLiteral("/quorvane-%1.socket").arg(key);
}

QString SingleInstance::lockFilePath() const
{
    return lockFilePathFor(m_key);
}

QString SingleInstance::serverName() const
{
    return serverNameFor(m_key);
}

SingleInstance::Outcome SingleInstance::start(int tries, int pauseMs)
{
    if (!addressOf(serverName())) {
        // Neither listening nor asking can work: waiting would only delay this start.
        qWarning("SingleInstance: the socket path %s is longer than a local socket address allows; "
                 "starting without the single-instance lock",
                 qPrintable(serverName()));
        return Outcome::StartAnyway;
    }
    m_lock = std::make_unique<QLockFile>(lockFilePath());
    // The instance may run for days: age alone must never make its lock look abandoned. A lock whose
    // process is gone (a crash, SIGKILL) is still recognised as stale and taken over.
    m_lock->setStaleLockTime(0);
    // Each try has its own slot of `pauseMs`: waiting for an answer uses the slot, the rest of it is
    // the pause. So a first instance that holds the lock but never answers costs at most
    // tries x pauseMs in all, then this start goes on by itself.
    QElapsedTimer clock;
    clock.start();
    for (int attempt = 0; attempt < tries; ++attempt) {
        const qint64 slotEnd = qint64(attempt + 1) * pauseMs;
        if (m_lock->tryLock(0)) {
            listen();
            return Outcome::First;
        }
        if (askToRaise(QDeadlineTimer(std::max<qint64>(0, slotEnd - clock.elapsed()))))
            return Outcome::RaisedOther;
        if (attempt + 1 < tries) {
            const qint64 rest = slotEnd - clock.elapsed();
            if (rest > 0)
                QThread::msleep(static_cast<unsigned long>(rest));
        }
    }
    m_lock.reset();
    return Outcome::StartAnyway;
}

void SingleInstance::setWindow(QWidget* window)
{
    m_window = window;
}

bool SingleInstance::listen()
{
    const QString path = serverName();
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address)
        return false;
    const QByteArray file = QFile::encodeName(path);
    // We hold the lock, so a socket file left behind can only be a dead instance's.
    ::unlink(file.constData());
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    const auto fail = [&path](const char* step) {
        qWarning("SingleInstance: cannot listen on %s (%s: %s)", qPrintable(path), step,
                 std::strerror(errno));
        return false;
    };
    if (fd.get() < 0)
        return fail("socket");
    if (::bind(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return fail("bind");
    // The user's only, before anyone can connect: connections are refused until listen().
    if (::chmod(file.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(fd.get(), SOMAXCONN) != 0) {
        const int error = errno;
        ::unlink(file.constData());
        errno = error;
        return fail("listen");
    }
    m_listenFd = fd.release();
    m_listenNotifier = std::make_unique<QSocketNotifier>(m_listenFd, QSocketNotifier::Read);
    connect(m_listenNotifier.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptConnections);
    return true;
}

void SingleInstance::closeServer()
{
    while (!m_connections.empty())
        dropConnection(m_connections.front().get());
    m_retired.clear();
    if (m_listenFd < 0)
        return;
    m_listenNotifier.reset();
    ::close(m_listenFd);
    m_listenFd = -1;
    // Still under the lock (it is released after this), so the file is ours to remove.
    ::unlink(QFile::encodeName(serverName()).constData());
}

bool SingleInstance::askToRaise(QDeadlineTimer deadline)
{
    const std::optional<sockaddr_un> address = addressOf(serverName());
    if (!address)
        return false;
    Fd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (fd.get() < 0)
        return false;
    if (::connect(fd.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0) {
        // A local connect completes at once or fails (nobody listens, the backlog is full); an
        // interrupted or pending one finishes in the background.
        if (errno != EINPROGRESS && errno != EINTR)
            return false;
        int error = 0;
        socklen_t length = sizeof error;
        if (!waitFor(fd.get(), POLLOUT, deadline) ||
            ::getsockopt(fd.get(), SOL_SOCKET, SO_ERROR, &error, &length) != 0 || error != 0)
            return false;
    }
    // The launcher gave this start a token (Wayland's xdg-activation) for the window it expects; the
    // running instance needs it to be allowed to raise its window and to end the launch feedback.
    QByteArray request(kRaiseRequest);
    const QByteArray token = qgetenv("XDG_ACTIVATION_TOKEN");
    if (isToken(token))
        request += kTokenPrefix + token + '\n';
    if (!sendAll(fd.get(), request.constData(), std::size_t(request.size()), deadline))
        return false;
    QByteArray reply;
    while (!reply.contains('\n') && reply.size() < kMaxLine) {
        char buffer[kMaxLine];
        const ssize_t got = ::recv(fd.get(), buffer, sizeof buffer, 0);
        if (got > 0)
            reply.append(buffer, got);
        else if (got == 0)
            return false;
        else if (errno == EINTR)
            continue;
        else if (errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        else if (!waitFor(fd.get(), POLLIN, deadline))
            return false;
    }
    return reply == kRaisedReply;
}

void SingleInstance::acceptConnections()
{
    m_retired.clear();
    for (;;) {
        const int fd = ::accept4(m_listenFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                // Out of descriptors, say: the waiting peer would wake us again at once, so give
                // the program a moment instead of spinning.
                m_listenNotifier->setEnabled(false);
                QTimer::singleShot(1000, this, [this] {
                    if (m_listenNotifier)
                        m_listenNotifier->setEnabled(true);
                });
            }
            return;
        }
        if (m_connections.size() >= kMaxConnections)
            dropConnection(m_connections.front().get());
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        Connection* raw = connection.get();
        connect(connection->notifier.get(), &QSocketNotifier::activated, this,
                [this, raw] { readConnection(raw); });
        m_connections.push_back(std::move(connection));
    }
}

void SingleInstance::readConnection(Connection* connection)
{
    m_retired.clear();
    for (;;) {
        char buffer[kMaxLine];
        const ssize_t got = ::recv(connection->fd, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return; // the rest of the line comes later
        if (got <= 0) {
            dropConnection(connection); // gone before a whole line
            return;
        }
        connection->pending.append(buffer, got);
        QByteArray& pending = connection->pending;
        const qsizetype end = pending.indexOf('\n');
        if (end >= 0 && pending.left(end + 1) != kRaiseRequest) {
            dropConnection(connection);
            return;
        }
        // The request is whole when it ends with a line's end: the peer writes it at once.
        if (end >= 0 && pending.endsWith('\n')) {
            QByteArray token;
            for (const QByteArray& line : pending.mid(end + 1).split('\n'))
                if (line.startsWith(kTokenPrefix) && isToken(line.mid(sizeof kTokenPrefix - 1)))
                    token = line.mid(sizeof kTokenPrefix - 1);
            raiseWindow(token);
            // A few bytes into an empty socket buffer: this does not wait.
            sendAll(connection->fd, kRaisedReply, sizeof kRaisedReply - 1, QDeadlineTimer(0));
            dropConnection(connection);
            return;
        }
        if (pending.size() > (end >= 0 ? kMaxRequest : kMaxLine)) {
            dropConnection(connection);
            return;
        }
    }
}

void SingleInstance::dropConnection(Connection* connection)
{
    const auto it = std::find_if(m_connections.begin(), m_connections.end(),
                                 [connection](const auto& c) { return c.get() == connection; });
    if (it == m_connections.end())
        return;
    // Disabled before the descriptor closes, so the event loop never watches a reused number.
    connection->notifier->setEnabled(false);
    m_retired.push_back(std::move(connection->notifier));
    ::close(connection->fd);
    m_connections.erase(it);
}

void SingleInstance::raiseWindow(const QByteArray& activationToken)
{
    m_activationToken = activationToken;
    // Qt's Wayland platform takes the token from here when the window asks to be activated, and
    // clears it; without one a compositor may only mark the window as wanting attention.
    if (!activationToken.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken);
    if (m_window) {
        m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    emit raiseRequested();
}

} // namespace platform
