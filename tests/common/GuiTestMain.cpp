#include "formulas/History.h"
#include "formulas/Patient.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The session's patient and history are the program's own globals: each test starts without
// anything an earlier test of the same process typed, so a test passes alone and in any order.
class FreshSession : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override
    {
        SessionPatient().clear();
        SessionPatient().sharing = true;
        SessionHistory().clear();
    }
};

} // namespace

int main(int argc, char** argv)
{
    // Widget tests never need a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin wants a private runtime folder and warns on every start without one; a
    // fresh one is private by construction.
    QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime.isValid())
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSession);
    return RUN_ALL_TESTS();
}
