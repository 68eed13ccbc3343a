// The zoom chosen for the screen a window opens on: as tall as a phone's app, never taller than the
// screen, and the user's own scale and QUORVANE_ZOOM respected.
#include "shell/ZoomChoice.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct ZoomCase {
    const char* name;
    ScreenFacts screen;
    ScaleRequest request;
    qreal zoom;
    bool refused = false;
};

class ZoomTable : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomTable, ChoosesTheZoom)
{
    const ZoomCase& c = GetParam();
    const ZoomChoice choice = ChooseZoom(c.screen, c.request, FormSizeAtOne());
    EXPECT_EQ(choice.zoom, c.zoom);
    EXPECT_EQ(!choice.refusal.isEmpty(), c.refused) << choice.refusal.toStdString();
    // Unless the user asked for a zoom, the form and its title bar fit on the screen.
    if (c.request.programZoom.isEmpty() && !c.screen.available.isEmpty() && choice.zoom > 1) {
        EXPECT_LE(FormSizeAtOne().height() * choice.zoom + 48, c.screen.available.height());
        EXPECT_LE(FormSizeAtOne().width() * choice.zoom, c.screen.available.width());
    }
}

const ZoomCase kCases[] = {
    // 5.5 inches at 96 dpi is 528 pixels: a form of 326 pixels at 1 takes 1.5.
    {"FullHdDesktop", {96, {1920, 1040}}, {}, 1.5},
    {"SmallLaptop", {96, {1366, 740}}, {}, 1.5},
    // A desktop that reports 144 dpi (Xft.dpi) without scaling: 2.25, and the screen allows it.
    {"LargeFontsDesktop", {144, {1920, 1040}}, {}, 2.25},
    // Scaled 2x by the desktop (device pixel ratio 2): 1024 device rows are 512 logical ones, less the
    // panel; the phone height would need 1.5, the screen leaves 1.25.
    {"HighDensityScaledTwice", {96, {1280, 500}}, {}, 1.25},
    // 192 dpi with Qt's scaling off: the zoom alone makes the form large, up to the screen.
    {"HighDensityUnscaled", {192, {2560, 1400}}, {}, 3.0},
    {"HighDensityUnscaledShortScreen", {192, {1280, 1000}}, {}, 2.75},
    // A screen lower than the form at 1: 1, never less (the scroll and the user's own scale remain).
    {"TinyScreen", {96, {320, 240}}, {}, 1.0},
    {"NoScreenSize", {96, {}}, {}, 1.5},
    // The user's QT_SCALE_FACTOR is the program's scale.
    {"UserScaleFactor", {96, {1920, 1040}}, {QString(), true}, 1.0},
    {"ProgramZoom", {96, {1920, 1040}}, {QStringLiteral("2"), false}, 2.0},
    {"ProgramZoomOverUserScale", {96, {1920, 1040}}, {QStringLiteral(" 1.25 "), true}, 1.25},
    {"ProgramZoomTallerThanScreenStillTaken", {96, {1366, 740}}, {QStringLiteral("3"), false}, 3.0},
    {"ProgramZoomNotANumber", {96, {1920, 1040}}, {QStringLiteral("big"), false}, 1.5, true},
    {"ProgramZoomTooSmall", {96, {1920, 1040}}, {QStringLiteral("0.1"), false}, 1.5, true},
    {"ProgramZoomTooLarge", {96, {1920, 1040}}, {QStringLiteral("20"), false}, 1.5, true},
    {"ProgramZoomInfinite", {96, {1920, 1040}}, {QStringLiteral("inf"), false}, 1.5, true},
    {"RefusedZoomKeepsUserScale", {96, {1920, 1040}}, {QStringLiteral("x"), true}, 1.0, true},
};

INSTANTIATE_TEST_SUITE_P(Screens, ZoomTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ZoomCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
