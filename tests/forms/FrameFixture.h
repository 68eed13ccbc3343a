// A widget fixture for the calculator frame: temporary settings and device folders, message boxes
// recorded, modal runs driven by the test, forms opened as the calculator list opens them.
#pragma once

#include "calculators/FormDriver.h"
#include "platform/core/DeviceFs.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/Shell.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace frametest {

using SavedChoices = CalculatorForm::SavedChoices;

// Every catalogue id the registry opens a form for: tables over them cover new forms at once.
inline std::vector<int> registeredForms()
{
    std::vector<int> ids;
    for (const CalculatorDescriptor& c : kCalculators)
        if (FindCalculatorForm(c.id))
            ids.push_back(c.id);
    return ids;
}

inline std::string formClassName(const ::testing::TestParamInfo<int>& info)
{
    return testsupport::calculatorTestName(info.param);
}

class FrameFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* sub : {"config", "install", "user"})
            ASSERT_TRUE(QDir(m_dir.path()).mkpath(QLatin1String(sub)));
        m_oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", m_dir.filePath(QStringLiteral("config")).toLocal8Bit());
        platform::DeviceFs::setRoots(m_dir.filePath(QStringLiteral("install")),
                                     m_dir.filePath(QStringLiteral("user")));
        platform::InputPanel::reset();
    }

    void TearDown() override
    {
        platform::InputPanel::reset();
        platform::DeviceFs::resetRoots();
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
    }

    // Constructed and prepared as the calculator list does it, then initialised (not shown).
    std::unique_ptr<CalculatorForm> open(int id, const SavedChoices& saved = {}, bool numberPad = true)
    {
        return FormDriver::open(id, saved, numberPad);
    }

    // Shown and active, so that focus moves as it does for a user.
    static void showActive(QWidget& window)
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Runs every DoModal through `steps`, counting the runs.
    void driveModals(std::function<void(platform::Dialog&)> steps) { m_steps = std::move(steps); }

    QTemporaryDir m_dir;
    platform::RecordingMessageSink m_messages;
    std::function<void(platform::Dialog&)> m_steps;
    int m_modalRuns = 0;
    platform::ScopedModalRunner m_runner{[this](platform::Dialog& d) {
        ++m_modalRuns;
        return platform::runSteps(d, m_steps, false);
    }};

private:
    QByteArray m_oldConfig;
};

} // namespace frametest
