#include "shell/InterpretationPath.h"

#include "catalogue/QuorvaneDoc.h"

#include <algorithm>

namespace {

bool isSafeFolderName(const QString& name)
{
    if (name.isEmpty())
        return false;
    if (std::all_of(name.begin(), name.end(), [](QChar c) { return c == QLatin1Char('.'); }))
        return false;
    for (QChar c : name)
        if (c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    return true;
}

} // namespace

QString InterpretationPath(const QString& programFolder, const QString& name)
{
    // The name is data from a file anybody can edit; it becomes a folder and a file name only when it
    // is one plain name.
    if (!isSafeFolderName(name))
        return QString();
    return programFolder + name + QLatin1Char('\\') + name + QStringLiteral(".htm");
}

QString InterpretationPath(const QString& programFolder, const dlgPref& entry)
{
    return InterpretationPath(programFolder, entry.name);
}
