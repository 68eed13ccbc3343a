// One running instance per program file: a lock file plus a local socket on which the running
// instance listens for "raise your window". The socket is a plain AF_UNIX stream socket, so the
// program needs no QtNetwork (whose loading alone costs a noticeable part of the start-up).
#pragma once

#include <QDeadlineTimer>
#include <QLockFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QSocketNotifier;
class QWidget;

namespace platform {

class SingleInstance : public QObject {
    Q_OBJECT
public:
    enum class Outcome {
        First,       // we hold the lock and listen; start up
        RaisedOther, // the running instance was asked to raise its window; end this start
        StartAnyway, // a lock is held but nobody answered; start without the lock
    };

    // `key` names the lock and the socket; by default it is derived from the program file's path,
    // so copies of the program in different folders do not see each other.
    explicit SingleInstance(QString key = QString(), QObject* parent = nullptr);
    ~SingleInstance() override;

    // Takes the lock, or asks its holder to raise its window: up to `tries` attempts `pauseMs`
    // apart, the whole wait within tries x pauseMs even when the holder never answers. A lock left
    // behind by a process that no longer runs is taken over. When the socket's path does not fit an
    // AF_UNIX address, this warns and returns StartAnyway at once, without the lock.
    Outcome start(int tries = 40, int pauseMs = 250);

    // The window that a later start brings to the front.
    void setWindow(QWidget* window);

    // The activation token the last raising start brought (empty: none).
    const QByteArray& lastActivationToken() const { return m_activationToken; }

    QString lockFilePath() const;
    QString serverName() const;

    // The key of a program file: a digest of its absolute path.
    static QString keyFor(const QString& programPath);
    static QString defaultKey();
    // Where the lock and socket of a key lie: the user's runtime folder.
    static QString lockFilePathFor(const QString& key);
    static QString serverNameFor(const QString& key);

signals:
    // A later start asked for the window (emitted after it was raised, if one is set).
    void raiseRequested();

private:
    struct Connection;

    bool listen();
    void closeServer();
    // Asks the lock's holder to raise its window; false when no answer comes before `deadline`.
    bool askToRaise(QDeadlineTimer deadline);
    void acceptConnections();
    void readConnection(Connection* connection);
    void dropConnection(Connection* connection);
    void raiseWindow(const QByteArray& activationToken);

    QString m_key;
    std::unique_ptr<QLockFile> m_lock;
    int m_listenFd = -1;
    std::unique_ptr<QSocketNotifier> m_listenNotifier;
    std::vector<std::unique_ptr<Connection>> m_connections;
    // Notifiers of dropped connections: deleted on the next activation, never inside their own.
    std::vector<std::unique_ptr<QSocketNotifier>> m_retired;
    QPointer<QWidget> m_window;
    QByteArray m_activationToken;
};

} // namespace platform
