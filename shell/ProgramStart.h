// The program's start around CQuorvaneApp: the zoom, the application's names and icon, the message
// boxes, start-up and the event loop. main() is this and nothing else; the start-up benchmark runs
// the same code and ends it after the first frame.
#pragma once

#include <QString>
#include <functional>

class QWidget;

// Runs the program; returns its exit code. `afterFirstFrame`, when given, is called once the main
// window's first frame has been drawn.
int RunQuorvane(int& argc, char** argv, std::function<void(QWidget& mainWindow)> afterFirstFrame = {});

// True when an installed icon theme on Qt's search path has an icon named `name`: the only case in
// which QIcon::fromTheme, which reads a whole theme index to look, can find one.
bool IconThemeHolds(const QString& name);
