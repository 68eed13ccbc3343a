// The real message box for MessageBox(): a QMessageBox over the active window. The program installs
// it at start-up; tests keep a recording sink instead.
#pragma once

#include "platform/core/MessageBox.h"

namespace platform {

// Makes MessageBox() show a modal QMessageBox with an OK button; returns the previous handler.
MessageHandler installWidgetMessageBox();

} // namespace platform
