// `cmake --install` gives a tree that works wherever it is moved.
#include "platform/ui/SingleInstance.h"

#include "tests/common/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

int runTool(const QString& program, const QStringList& args, const QProcessEnvironment& env,
            QByteArray* output)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    if (!p.waitForFinished(120000))
        return -1;
    if (output)
        *output = p.readAll();
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

TEST(InstallTree, IsCompleteAndRunsAfterBeingMoved)
{
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QString first = scratch.filePath(QStringLiteral("first"));
    const QString moved = scratch.filePath(QStringLiteral("elsewhere/moved"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QByteArray output;
    ASSERT_EQ(
        runTool(QStringLiteral("cmake"),
                {QStringLiteral("--install"), testsupport::buildDir(), QStringLiteral("--prefix"), first},
                env, &output),
        0)
        << output.toStdString();
    ASSERT_TRUE(QDir().mkpath(scratch.filePath(QStringLiteral("elsewhere"))));
    ASSERT_TRUE(QDir().rename(first, moved));

    for (const char* file :
         {"bin/quorvane", "bin/quorvane-cli", "share/applications/org.quorvane.Quorvane.desktop",
          "share/metainfo/org.quorvane.Quorvane.metainfo.xml",
          "share/icons/hicolor/scalable/apps/org.quorvane.Quorvane.svg",
          "share/icons/hicolor/48x48/apps/org.quorvane.Quorvane.png",
          "share/quorvane/device/Program Files/Quorvane/Default.vmi",
          "share/quorvane/device/Program Files/Quorvane/Default.vmb",
          "share/quorvane/device/Program Files/Quorvane/QTc/QTc.htm"})
        EXPECT_TRUE(QFileInfo::exists(moved + QLatin1Char('/') + QLatin1String(file))) << file;
    // The debug files come only when asked for (--component debug, or the debug package).
    EXPECT_FALSE(QFileInfo::exists(moved + QStringLiteral("/lib/debug"))) << "debug files installed unasked";

    // The moved program starts, and a second start finds it and ends.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString runtime = home.filePath(QStringLiteral("run"));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    const QString program = moved + QStringLiteral("/bin/quorvane");
    QProcess running;
    running.setProcessEnvironment(env);
    running.start(program, {});
    ASSERT_TRUE(running.waitForStarted(5000));
    const QByteArray ownRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
    const QString socket = platform::SingleInstance::serverNameFor(platform::SingleInstance::keyFor(program));
    if (ownRuntime.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", ownRuntime);
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(socket) && clock.elapsed() < 15000)
        QThread::msleep(50);
    EXPECT_TRUE(QFileInfo::exists(socket));
    EXPECT_EQ(runTool(program, {}, env, nullptr), 0);
    EXPECT_EQ(running.state(), QProcess::Running);
    running.kill();
    running.waitForFinished(5000);

    // The command-line tool runs from the moved tree too.
    ASSERT_EQ(runTool(moved + QStringLiteral("/bin/quorvane-cli"),
                      {QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1010=70"),
                       QStringLiteral("1012=175")},
                      env, &output),
              0);
    EXPECT_TRUE(output.contains("\"1110\":\"22.9\"")) << output.toStdString();
}

} // namespace
