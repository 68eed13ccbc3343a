// A whole program on the offscreen platform: temporary settings and user folders, the build's device
// tree as the install folder, message boxes recorded, modal dialogs and popups driven by the test.
#pragma once

#include "platform/core/DeviceFs.h"
#include "platform/core/MessageBox.h"
#include "platform/core/SettingsStore.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/Dialog.h"
#include "shell/QuorvaneApp.h"

#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class CQuorvaneView;
class dlgPref;

class ShellFixture : public ::testing::Test {
protected:
    using Step = std::function<void(platform::Dialog&)>;

    void SetUp() override;
    void TearDown() override;

    // Starts the program (again): a new application object over the same folders.
    void start();
    void stop();

    CQuorvaneView& view() const;
    dlgPref& entry(int slot) const;
    // The row that shows the entry named `name`, or -1.
    int rowOf(const QString& name) const;
    // A tap on the row's item, as a user's click in the list.
    void tapRow(int row);
    // A context menu asked for at a point of the view; the popup answers `command` (0: dismissed).
    void contextMenuAt(const QPoint& viewPoint, int command);
    // Chooses a command of the main window's menu bar, as a tap on it.
    bool choose(int command);

    // The next modal dialog runs `step`, then closes as cancelled unless the step ended it.
    void onNextDialog(Step step);
    // Class names of the dialogs run so far, in order.
    const std::vector<QString>& dialogsRun() const { return m_dialogsRun; }

    // Host paths in the temporary user folder.
    QString userFile(const QString& relative) const;
    QString dataFile() const { return userFile(QStringLiteral("Program Files/Quorvane/data.ves")); }
    QString settingsFile() const { return platform::SettingsStore::filePath(); }
    void writeSettings(const QByteArray& iniText) const;
    QByteArray readFile(const QString& path) const;
    bool writeFile(const QString& path, const QByteArray& bytes) const;

    QTemporaryDir m_root;
    std::unique_ptr<CQuorvaneApp> m_app;
    std::unique_ptr<platform::RecordingMessageSink> m_messages;
    std::unique_ptr<platform::ScopedModalRunner> m_runner;
    std::deque<Step> m_steps;
    std::vector<QString> m_dialogsRun;
    std::vector<int> m_popupCommands;
    QByteArray m_previousConfig;
    QByteArray m_previousData;
};
