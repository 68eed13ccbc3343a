// The simulated input panel.
#include "platform/ui/Shell.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(InputPanel, SimulatedPanelIsDockedHiddenAlongTheBottomOfTheClientArea)
{
    InputPanel::reset();
    const InputPanelInfo info = InputPanel::query(QSize(240, 268));
    EXPECT_EQ(info.flags, kSipDocked);
    EXPECT_EQ(info.panel, (ShellRect{0, 188, 240, 268}));
    EXPECT_EQ(info.visibleDesktop.bottom, info.panel.bottom);
    EXPECT_EQ(info.panel.height(), InputPanel::kHeight);
}

TEST(InputPanel, TestsCanSetOtherValues)
{
    const InputPanelInfo shown{kSipOn | kSipDocked, {0, 214, 240, 294}, {0, 26, 240, 214}};
    InputPanel::setInfo(shown);
    EXPECT_EQ(InputPanel::query(QSize(320, 188)).panel, shown.panel);
    InputPanel::reset();
    EXPECT_EQ(InputPanel::query(QSize(320, 188)).panel, (ShellRect{0, 108, 320, 188}));
}
