// The program's own bitmaps by number: the number pad's key face (105) and the logo (160); and
// the application icon.
#pragma once

#include <QIcon>
#include <QImage>

// The bitmap as drawn at build time from the art in resources/pictures; a null image for a number the
// program has no picture for.
QImage ProgramBitmap(int id);

// The application icon compiled into the program, 128 x 128; a null icon when the build had no
// icon art.
QIcon ProgramIcon();
