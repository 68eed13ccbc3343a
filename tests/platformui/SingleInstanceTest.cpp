#include "platform/ui/SingleInstance.h"

#include "tests/common/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

using platform::SingleInstance;

namespace {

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

TEST_F(SingleInstanceTest, TheFirstStartTakesTheLockAndListens)
{
    SingleInstance first(QStringLiteral("k1"));
    ASSERT_EQ(first.start(), SingleInstance::Outcome::First);
    EXPECT_TRUE(QFileInfo::exists(first.lockFilePath()));
    EXPECT_TRUE(first.lockFilePath().startsWith(m_runtime.path()));
    QLocalSocket probe;
    probe.connectToServer(first.serverName());
    EXPECT_TRUE(probe.waitForConnected(1000));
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
    QLocalServer silent; // listening, but this thread never runs its event loop to answer
    ASSERT_TRUE(silent.listen(SingleInstance::serverNameFor(QStringLiteral("k5"))));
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

    QProcess* launch()
    {
        auto* p = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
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

} // namespace
