#include "platform/ui/SingleInstance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

constexpr char kRaiseRequest[] = "raise\n";
constexpr char kRaisedReply[] = "raised\n";
QString runtimeFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return dir;
}

} // namespace

SingleInstance::SingleInstance(QString key, QObject* parent)
    : QObject(parent)
    , m_key(key.isEmpty() ? defaultKey() : std::move(key))
{
}

SingleInstance::~SingleInstance()
{
    if (m_server)
        m_server->close();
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
    // A full path: QLocalServer then uses it as the socket file as it is.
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
    // We hold the lock, so a socket file left behind can only be a dead instance's.
    QLocalServer::removeServer(serverName());
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::serveConnection);
    return m_server->listen(serverName());
}

bool SingleInstance::askToRaise(QDeadlineTimer deadline)
{
    const auto left = [&deadline] { return int(std::max<qint64>(1, deadline.remainingTime())); };
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(left()))
        return false;
    socket.write(kRaiseRequest);
    if (!socket.waitForBytesWritten(left()))
        return false;
    QByteArray reply;
    while (!reply.contains('\n')) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(left()))
            return false;
        reply += socket.readAll();
    }
    return reply == kRaisedReply;
}

void SingleInstance::serveConnection()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            if (socket->readLine() == kRaiseRequest) {
                raiseWindow();
                socket->write(kRaisedReply);
                socket->flush();
            }
            socket->disconnectFromServer();
        });
    }
}

void SingleInstance::raiseWindow()
{
    if (m_window) {
        m_window->setWindowState((m_window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
        m_window->show();
        m_window->raise();
        m_window->activateWindow();
    }
    emit raiseRequested();
}

} // namespace platform
