#include "platform/ui/SingleInstance.h"
#include "platform/ui/StartupNotification.h"

#include "tests/common/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

using platform::SingleInstance;

namespace {

sockaddr_un addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray file = QFile::encodeName(path);
    std::memcpy(address.sun_path, file.constData(),
                std::min(sizeof address.sun_path - 1, std::size_t(file.size())));
    return address;
}

// A plain AF_UNIX socket: a peer speaking the wire protocol by hand, as another version of the
// program (or a stray process) would, or a holder that listens and never answers.
class RawSocket {
public:
    RawSocket()
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
    }
    ~RawSocket() { ::close(m_fd); }
    RawSocket(const RawSocket&) = delete;
    RawSocket& operator=(const RawSocket&) = delete;

    bool connectTo(const QString& path)
    {
        const sockaddr_un address = addressOf(path);
        return ::connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    bool send(const QByteArray& bytes)
    {
        return ::send(m_fd, bytes.constData(), std::size_t(bytes.size()), MSG_NOSIGNAL) == bytes.size();
    }
    void endSending() { ::shutdown(m_fd, SHUT_WR); }

    // What the other side sent before it closed the connection, running this thread's event loop
    // meanwhile (the server lives there); nothing when it is still open after `timeoutMs`.
    std::optional<QByteArray> readUntilClosed(int timeoutMs)
    {
        QByteArray got;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            pollfd entry{m_fd, POLLIN, 0};
            if (::poll(&entry, 1, 5) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0)
                return got;
            got.append(buffer, n);
        }
        return std::nullopt;
    }

    int fd() const { return m_fd; }

private:
    int m_fd;
};

// A second start of `key` on its own thread while this one serves: what it decided.
SingleInstance::Outcome startElsewhere(const QString& key, int tries, int pauseMs)
{
    std::atomic<bool> done{false};
    SingleInstance::Outcome outcome{};
    std::thread other([&] {
        SingleInstance second(key);
        outcome = second.start(tries, pauseMs);
        done = true;
    });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    other.join();
    return outcome;
}

// A private runtime folder, so that locks and sockets of other runs never meet these.
class SingleInstanceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_runtime.isValid());
        QFile::setPermissions(m_runtime.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_previous = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", m_runtime.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", m_previous); }

    QTemporaryDir m_runtime;
    QByteArray m_previous;
};

TEST_F(SingleInstanceTest, TheFirstStartTakesTheLockAndListensForTheUserOnly)
{
    QString socket;
    {
        SingleInstance first(QStringLiteral("k1"));
        ASSERT_EQ(first.start(), SingleInstance::Outcome::First);
        EXPECT_TRUE(QFileInfo::exists(first.lockFilePath()));
        EXPECT_TRUE(first.lockFilePath().startsWith(m_runtime.path()));
        socket = first.serverName();
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(socket).constData(), &info), 0);
        EXPECT_TRUE(S_ISSOCK(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0600u);
        RawSocket probe;
        EXPECT_TRUE(probe.connectTo(socket));
    }
    // The server removes its socket file when it closes.
    EXPECT_FALSE(QFileInfo::exists(socket));
}

// Only a whole "raise" line is answered; anything else is dropped without an answer, and a request
// in pieces is put together.
TEST_F(SingleInstanceTest, TheServerAnswersTheRaiseLineAndRefusesAnythingElse)
{
    struct Case {
        const char* name;
        std::vector<QByteArray> pieces;
        bool endSending;
        QByteArray reply;
        QByteArray token = {}; // the activation token the server took
    };
    const Case cases[] = {
        {"the request", {"raise\n"}, false, "raised\n"},
        {"the request in pieces", {"ra", "is", "e\n"}, false, "raised\n"},
        {"the request with a token",
         {"raise\nactivation-token kwin-4_2.x\n"},
         false,
         "raised\n",
         "kwin-4_2.x"},
        {"a token with a blank is not taken", {"raise\nactivation-token a b\n"}, false, "raised\n"},
        {"an unknown line after the request", {"raise\nsomething else\n"}, false, "raised\n"},
        {"a token line cut off", {"raise\nactivation-tok"}, true, ""},
        {"a request too long", {"raise\n" + QByteArray(2000, 'x')}, false, ""},
        {"another line", {"hello\n"}, false, ""},
        {"the request with more on its line", {"raise now\n"}, false, ""},
        {"a long line without its end", {QByteArray(300, 'x')}, false, ""},
        {"a request cut off", {"rai"}, true, ""},
        {"nothing at all", {}, true, ""},
    };
    SingleInstance first(QStringLiteral("k6"));
    ASSERT_EQ(first.start(), SingleInstance::Outcome::First);
    int raised = 0;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&raised] { ++raised; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int raisedBefore = raised;
        RawSocket peer;
        ASSERT_TRUE(peer.connectTo(first.serverName()));
        for (const QByteArray& piece : c.pieces) {
            ASSERT_TRUE(peer.send(piece));
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        if (c.endSending)
            peer.endSending();
        const std::optional<QByteArray> reply = peer.readUntilClosed(3000);
        ASSERT_TRUE(reply.has_value()) << "the server kept the connection open";
        EXPECT_EQ(*reply, c.reply);
        EXPECT_EQ(raised - raisedBefore, c.reply.isEmpty() ? 0 : 1);
        if (!c.reply.isEmpty()) {
            EXPECT_EQ(first.lastActivationToken(), c.token);
        }
    }
}

// A second start that a launcher gave an activation token hands it to the running instance, which
// puts it where Qt's Wayland platform takes it when the window asks to be activated.
TEST_F(SingleInstanceTest, TheSecondStartForwardsItsActivationToken)
{
    SingleInstance first(QStringLiteral("k9"));
    ASSERT_EQ(first.start(), SingleInstance::Outcome::First);
    const QByteArray before = qgetenv("XDG_ACTIVATION_TOKEN");
    const bool had = qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    qputenv("XDG_ACTIVATION_TOKEN", "launcher-token-17");
    EXPECT_EQ(startElsewhere(QStringLiteral("k9"), 20, 50), SingleInstance::Outcome::RaisedOther);
    EXPECT_EQ(first.lastActivationToken(), QByteArray("launcher-token-17"));
    EXPECT_EQ(qgetenv("XDG_ACTIVATION_TOKEN"), QByteArray("launcher-token-17"));

    qunsetenv("XDG_ACTIVATION_TOKEN");
    EXPECT_EQ(startElsewhere(QStringLiteral("k9"), 20, 50), SingleInstance::Outcome::RaisedOther);
    EXPECT_TRUE(first.lastActivationToken().isEmpty()) << "a start without a token brings none";
    if (had)
        qputenv("XDG_ACTIVATION_TOKEN", before);
}

// Peers that connect and say nothing neither stall the event loop nor keep a real start waiting,
// and do not pile up: the oldest are let go.
TEST_F(SingleInstanceTest, SilentPeersDoNotKeepALaterStartWaiting)
{
    SingleInstance first(QStringLiteral("k7"));
    ASSERT_EQ(first.start(), SingleInstance::Outcome::First);
    std::vector<std::unique_ptr<RawSocket>> silent;
    for (int i = 0; i < 20; ++i) {
        silent.push_back(std::make_unique<RawSocket>());
        ASSERT_TRUE(silent.back()->connectTo(first.serverName()));
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    EXPECT_TRUE(silent.front()->readUntilClosed(3000).has_value()) << "silent peers are all kept";

    bool raised = false;
    QObject::connect(&first, &SingleInstance::raiseRequested, [&raised] { raised = true; });
    EXPECT_EQ(startElsewhere(QStringLiteral("k7"), 8, 250), SingleInstance::Outcome::RaisedOther);
    EXPECT_TRUE(raised);
}

// The socket's path must fit an AF_UNIX address; a runtime folder too deep for it costs no wait.
TEST_F(SingleInstanceTest, ASocketPathTooLongForAnAddressStartsAnywayAtOnce)
{
    const QString deep = m_runtime.filePath(QString(120, QLatin1Char('d')));
    ASSERT_TRUE(QDir().mkpath(deep));
    QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", deep.toLocal8Bit());
    SingleInstance first(QStringLiteral("k8"));
    ASSERT_TRUE(first.serverName().startsWith(deep));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(first.start(40, 250), SingleInstance::Outcome::StartAnyway);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_FALSE(QFileInfo::exists(first.lockFilePath()));
    EXPECT_FALSE(QFileInfo::exists(first.serverName()));
}

TEST_F(SingleInstanceTest, AHeldLockWithNobodyAnsweringStartsAnywayAfterItsTries)
{
    // A live holder (this process) that never listens.
    QLockFile held(SingleInstance::lockFilePathFor(QStringLiteral("k2")));
    ASSERT_TRUE(held.tryLock(0));
    SingleInstance second(QStringLiteral("k2"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(second.start(4, 50), SingleInstance::Outcome::StartAnyway);
    EXPECT_GE(clock.elapsed(), 3 * 50);
}

// A holder that accepts the connection but never answers (hung in a long task) must not stretch each
// try by its own answer timeout: the whole wait is the tries' slots.
TEST_F(SingleInstanceTest, AHolderThatNeverAnswersCostsNoMoreThanTheTries)
{
    QLockFile held(SingleInstance::lockFilePathFor(QStringLiteral("k5")));
    ASSERT_TRUE(held.tryLock(0));
    // Listening, but never accepting or answering.
    RawSocket silent;
    const sockaddr_un address = addressOf(SingleInstance::serverNameFor(QStringLiteral("k5")));
    ASSERT_EQ(::bind(silent.fd(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent.fd(), 16), 0);
    SingleInstance second(QStringLiteral("k5"));
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(second.start(8, 50), SingleInstance::Outcome::StartAnyway);
    // 8 x 50 ms; a wait per try of its own (a second or more each) would take eight seconds.
    EXPECT_LT(clock.elapsed(), 4000);
}

TEST_F(SingleInstanceTest, KeysFollowTheProgramsPath)
{
    EXPECT_EQ(SingleInstance::keyFor(QStringLiteral("/opt/a/bin/quorvane")),
              SingleInstance::keyFor(QStringLiteral("/opt/a/bin/../bin/quorvane")));
    EXPECT_NE(SingleInstance::keyFor(QStringLiteral("/opt/a/bin/quorvane")),
              SingleInstance::keyFor(QStringLiteral("/opt/b/bin/quorvane")));
}

// The real program, twice.
class TwoProcesses : public SingleInstanceTest {
protected:
    void SetUp() override
    {
        SingleInstanceTest::SetUp();
        ASSERT_TRUE(m_home.isValid());
        m_program = testsupport::buildDir() + QStringLiteral("/bin/quorvane");
        ASSERT_TRUE(QFileInfo(m_program).isExecutable()) << m_program.toStdString();
        m_server = SingleInstance::serverNameFor(SingleInstance::keyFor(m_program));
    }

    void TearDown() override
    {
        for (QProcess* p : m_processes) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
            delete p;
        }
        SingleInstanceTest::TearDown();
    }

    QProcess* launch(const std::vector<std::pair<QString, QString>>& extra = {})
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        for (const auto& [name, value] : extra)
            env.insert(name, value);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(m_program, {});
        m_processes.push_back(p);
        return p;
    }

    // True once an instance listens (it took the lock and made its window).
    bool waitForListener(int timeoutMs) const
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (QFileInfo::exists(m_server))
                return true;
            QThread::msleep(50);
        }
        return false;
    }

    QTemporaryDir m_home;
    QString m_program;
    QString m_server;
    std::vector<QProcess*> m_processes;
};

TEST_F(TwoProcesses, TheSecondStartRaisesTheFirstAndEnds)
{
    QProcess* first = launch();
    ASSERT_TRUE(first->waitForStarted(5000));
    ASSERT_TRUE(waitForListener(15000));

    QProcess* second = launch();
    ASSERT_TRUE(second->waitForFinished(10000)) << "the second start kept running";
    EXPECT_EQ(second->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST_F(TwoProcesses, AfterTheFirstIsKilledANewStartRunsAndServesTheNext)
{
    QProcess* first = launch();
    ASSERT_TRUE(first->waitForStarted(5000));
    ASSERT_TRUE(waitForListener(15000));
    ::kill(pid_t(first->processId()), SIGKILL);
    ASSERT_TRUE(first->waitForFinished(5000));
    // The dead instance's lock and socket are still there.
    EXPECT_TRUE(QFileInfo::exists(m_server));

    QProcess* restarted = launch();
    ASSERT_TRUE(restarted->waitForStarted(5000));
    // It starts at once instead of trying to reach the dead one for ten seconds, and keeps running.
    EXPECT_FALSE(restarted->waitForFinished(2000));
    EXPECT_EQ(restarted->state(), QProcess::Running);

    QProcess* another = launch();
    ASSERT_TRUE(another->waitForFinished(10000));
    EXPECT_EQ(another->exitCode(), 0);
    EXPECT_EQ(restarted->state(), QProcess::Running);
}

// On a real X server: a second start that a launcher gave a startup id shows no window, so it ends
// that startup's busy feedback itself with the protocol's "remove" message.
TEST_F(TwoProcesses, OnX11TheSecondStartEndsItsStartupNotification)
{
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    QUORVANE_SKIP_WITHOUT(!xvfb.isEmpty(), "Xvfb not found (the xvfb package)");
    QProcess server;
    server.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("640x480x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
    const auto stopServer = qScopeGuard([&server] {
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
    });
    QByteArray number;
    QElapsedTimer wait;
    wait.start();
    while (!number.endsWith('\n') && wait.elapsed() < 15000)
        if (server.waitForReadyRead(200))
            number += server.readAllStandardOutput();
    ASSERT_TRUE(number.endsWith('\n')) << "Xvfb gave no display number";
    const QByteArray display = ':' + number.trimmed();

    xcb_connection_t* x = xcb_connect(display.constData(), nullptr);
    const auto disconnect = qScopeGuard([x] { xcb_disconnect(x); });
    ASSERT_EQ(xcb_connection_has_error(x), 0);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(x, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(x);

    const std::vector<std::pair<QString, QString>> onX11{
        {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")},
        {QStringLiteral("DISPLAY"), QString::fromLatin1(display)}};
    QProcess* first = launch(onX11);
    ASSERT_TRUE(first->waitForStarted(5000));
    ASSERT_TRUE(waitForListener(15000)) << first->readAll().toStdString();
    auto withId = onX11;
    withId.emplace_back(QStringLiteral("DESKTOP_STARTUP_ID"),
                        QStringLiteral("launcher/quorvane/42-0-host_TIME1234"));
    QProcess* second = launch(withId);
    ASSERT_TRUE(second->waitForFinished(10000)) << "the second start kept running";
    EXPECT_EQ(second->exitCode(), 0) << second->readAll().toStdString();

    // The messages on the root window, each put together from its pieces by its sender.
    std::map<xcb_window_t, QByteArray> pieces;
    QByteArrayList messages;
    xcb_intern_atom_cookie_t cookies[] = {xcb_intern_atom(x, 0, 23, "_NET_STARTUP_INFO_BEGIN"),
                                          xcb_intern_atom(x, 0, 17, "_NET_STARTUP_INFO")};
    xcb_atom_t atoms[2] = {};
    for (int k = 0; k < 2; ++k) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(x, cookies[k], nullptr);
        ASSERT_NE(reply, nullptr);
        atoms[k] = reply->atom;
        std::free(reply);
    }
    QElapsedTimer clock;
    clock.start();
    while (messages.isEmpty() && clock.elapsed() < 5000) {
        xcb_generic_event_t* event = xcb_poll_for_event(x);
        if (!event) {
            QThread::msleep(20);
            continue;
        }
        if ((event->response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
            const auto* message = reinterpret_cast<const xcb_client_message_event_t*>(event);
            if (message->type == atoms[0])
                pieces[message->window].clear();
            if (message->type == atoms[0] || message->type == atoms[1]) {
                QByteArray& text = pieces[message->window];
                text.append(reinterpret_cast<const char*>(message->data.data8), 20);
                if (text.contains('\0'))
                    messages << text.left(text.indexOf('\0'));
            }
        }
        std::free(event);
    }
    EXPECT_EQ(messages, QByteArrayList{"remove: ID=launcher/quorvane/42-0-host_TIME1234"});
    EXPECT_EQ(first->state(), QProcess::Running);
}

TEST(StartupNotification, TheRemoveMessageQuotesAnIdThatNeedsIt)
{
    EXPECT_EQ(platform::startupRemoveMessage("plain_TIME5"), QByteArray("remove: ID=plain_TIME5"));
    EXPECT_EQ(platform::startupRemoveMessage("a b\"c\\d"), QByteArray("remove: ID=\"a b\\\"c\\\\d\""));
    EXPECT_FALSE(platform::endStartupNotification("id")) << "the tests' offscreen platform is not X11";
}

} // namespace
