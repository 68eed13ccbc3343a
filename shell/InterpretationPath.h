// Where an entry's interpretation page lies.
#pragma once

#include <QString>

class dlgPref;

// program folder + name + "\" + name + ".htm". A name that could lead elsewhere (a separator, a
// drive or root, "." or ".." alone, or nothing) gives an empty path, which no file answers, so the
// viewer shows that it cannot read the page.
QString InterpretationPath(const QString& programFolder, const QString& name);
QString InterpretationPath(const QString& programFolder, const dlgPref& entry);
