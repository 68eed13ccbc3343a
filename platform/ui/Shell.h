// Services of the handheld's shell that forms ask about: the soft input panel and the preferred
// font size. The desktop has no input panel, so one is simulated.
#pragma once

#include <QSize>
#include <optional>

namespace platform {

// A rectangle as the shell reports it: right and bottom are exclusive.
struct ShellRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    friend bool operator==(const ShellRect&, const ShellRect&) = default;
};

// Input panel state flags.
inline constexpr unsigned kSipOn = 0x1;     // the panel is shown
inline constexpr unsigned kSipDocked = 0x2; // the panel is docked

struct InputPanelInfo {
    unsigned flags = 0;
    ShellRect panel;          // where the panel lies
    ShellRect visibleDesktop; // the part of the screen that the panel leaves free
};

class InputPanel {
public:
    static constexpr int kHeight = 80;

    // The panel of a window whose client area has this size. The simulated panel is docked but not
    // shown, along the bottom kHeight pixels of the client area, and the visible desktop ends where
    // the panel ends. The desktop has no top bar, so the client area starts at the screen's origin.
    static InputPanelInfo query(QSize clientSize);

    // Tests put in other values; reset() goes back to the simulated panel.
    static void setInfo(const InputPanelInfo& info);
    static void reset();

private:
    static std::optional<InputPanelInfo>& overridden();
};

// The preferred user-interface font size in pixels: the application font's pixel size, 12 when it
// cannot be told.
int ShellFontPixels();

} // namespace platform
