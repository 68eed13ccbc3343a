#include "tests/shell/ShellFixture.h"

#include "catalogue/QuorvaneDoc.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"
#include "tests/common/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

void ShellFixture::SetUp()
{
    ASSERT_TRUE(m_root.isValid());
    m_previousConfig = qgetenv("XDG_CONFIG_HOME");
    m_previousData = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_CONFIG_HOME", m_root.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_root.filePath(QStringLiteral("data")).toLocal8Bit());
    platform::DeviceFs::setRoots(testsupport::buildDir() + QStringLiteral("/device"), userFile(QString()));
    m_messages = std::make_unique<platform::RecordingMessageSink>();
    m_runner = std::make_unique<platform::ScopedModalRunner>([this](platform::Dialog& dialog) {
        m_dialogsRun.push_back(QString::fromLatin1(dialog.GetRuntimeClass()->className) + QLatin1Char(':') +
                               dialog.metaObject()->className());
        Step step;
        if (!m_steps.empty()) {
            step = std::move(m_steps.front());
            m_steps.pop_front();
        }
        return platform::runSteps(dialog, step);
    });
    platform::setPopupMenuRunner([this](const platform::MenuItem&, const QPoint&) {
        const int command = m_popupCommands.empty() ? 0 : m_popupCommands.front();
        if (!m_popupCommands.empty())
            m_popupCommands.erase(m_popupCommands.begin());
        return command;
    });
}

void ShellFixture::TearDown()
{
    stop();
    platform::setPopupMenuRunner({});
    m_runner.reset();
    m_messages.reset();
    platform::DeviceFs::resetRoots();
    qputenv("XDG_CONFIG_HOME", m_previousConfig);
    qputenv("XDG_DATA_HOME", m_previousData);
    EXPECT_TRUE(m_steps.empty()) << "a dialog the test expected did not run";
}

void ShellFixture::start()
{
    stop();
    m_app = std::make_unique<CQuorvaneApp>(CQuorvaneApp::Options{false, true});
    ASSERT_TRUE(m_app->InitInstance());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_app->mainFrame()));
}

void ShellFixture::stop()
{
    m_app.reset();
}

CQuorvaneView& ShellFixture::view() const
{
    return *m_app->view();
}

dlgPref& ShellFixture::entry(int slot) const
{
    return m_app->document()->entry(slot);
}

int ShellFixture::rowOf(const QString& name) const
{
    for (int row = 0; row < view().itemCount(); ++row)
        if (view().itemText(row, 0) == name)
            return row;
    return -1;
}

void ShellFixture::tapRow(int row)
{
    view().ensureVisible(row);
    QApplication::processEvents();
    const QRect rect = view().itemRect(row);
    ASSERT_FALSE(rect.isEmpty()) << "row " << row << " is not shown";
    QWidget* viewport = view().currentView()->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&view(), rect.center()));
}

void ShellFixture::contextMenuAt(const QPoint& viewPoint, int command)
{
    m_popupCommands.push_back(command);
    QWidget* viewport = view().currentView()->viewport();
    const QPoint local = viewport->mapFrom(&view(), viewPoint);
    QContextMenuEvent event(QContextMenuEvent::Mouse, local, viewport->mapToGlobal(local));
    QApplication::sendEvent(viewport, &event);
}

bool ShellFixture::choose(int command)
{
    return m_app->mainFrame()->commandBar()->choose(command);
}

void ShellFixture::onNextDialog(Step step)
{
    m_steps.push_back(std::move(step));
}

QString ShellFixture::userFile(const QString& relative) const
{
    const QString root = m_root.filePath(QStringLiteral("data/Quorvane/device"));
    return relative.isEmpty() ? root : root + QLatin1Char('/') + relative;
}

void ShellFixture::writeSettings(const QByteArray& iniText) const
{
    QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
    ASSERT_TRUE(writeFile(settingsFile(), iniText));
}

QByteArray ShellFixture::readFile(const QString& path) const
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool ShellFixture::writeFile(const QString& path, const QByteArray& bytes) const
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}
