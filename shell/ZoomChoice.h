// How large the program draws: a zoom chosen from the screen a window opens on, on top of whatever
// scale the desktop or the user already gives Qt.
#pragma once

#include <QSize>
#include <QString>
#include <optional>

// What the zoom is chosen from, as Qt reports it before the program scales anything: the desktop's
// own scaling (Xft.dpi, QT_SCREEN_SCALE_FACTORS, a device pixel ratio) is already in these numbers.
struct ScreenFacts {
    qreal logicalDpi = 96; // logical dots per inch of the screen
    QSize available;       // the screen less its panels, in logical pixels
};

// What the user asked for.
struct ScaleRequest {
    QString programZoom;          // QUORVANE_ZOOM; empty when unset
    bool userScaleFactor = false; // QT_SCALE_FACTOR is set: the user chose Qt's scale
};

struct ZoomChoice {
    qreal zoom = 1;
    // Why QUORVANE_ZOOM was not taken; empty when it was, or was not set.
    QString refusal;
};

// The zoom for a form of `formAtOne` logical pixels at zoom 1 (window decoration not included):
// QUORVANE_ZOOM when it is a number from 0.5 to 8; 1 when the user set QT_SCALE_FACTOR; otherwise
// the zoom that makes the form about as tall as a phone's app, in quarter steps, no taller than the
// screen leaves room for, and at least 1.
ZoomChoice ChooseZoom(const ScreenFacts& screen, const ScaleRequest& request, QSize formAtOne);

// The logical size of a calculator form at zoom 1: client area, hint strip and soft keys.
QSize FormSizeAtOne();

// Reads the screen the first window will open on (the one under the pointer, else the primary) and
// scales the whole program by the zoom chosen for it. Runs once, after the application object is
// made and before any window exists.
void ApplyProgramZoom();
