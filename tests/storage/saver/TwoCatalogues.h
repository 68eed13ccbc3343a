// The two catalogues the kill test's saver writes by turns, so that a file can be told for one or
// the other byte by byte. The second is larger, so that its writing takes longer.
#pragma once

#include "catalogue/QuorvaneDoc.h"

#include <QString>

namespace killtest {

inline void fillCatalogue(CQuorvaneDoc& doc, int which)
{
    doc.OnNewDocument();
    for (int k = 0; k < CQuorvaneDoc::kEntryCount; ++k) {
        doc.entry(k).comment = QString(which == 0 ? 100 : 4000, QLatin1Char(which == 0 ? 'a' : 'b'));
        doc.entry(k).favorite = which;
        doc.entry(k).SetSavedChoice(0, k + which);
    }
}

} // namespace killtest
