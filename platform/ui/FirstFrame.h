// Work that waits until a window's first frame is on the screen, so that it never delays it.
#pragma once

#include <functional>

class QWidget;

namespace platform {

// Runs `action` once, from the event loop, after `window` has painted for the first time.
void afterFirstFrame(QWidget* window, std::function<void()> action);

} // namespace platform
