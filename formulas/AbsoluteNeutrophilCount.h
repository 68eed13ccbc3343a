// Absolute neutrophil count (dialog 203).
// The arithmetic alone, with no widget; the form is in calculators/.
#pragma once

#include "formulas/FormulaResult.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

// ANC in cells/mm3 from the total white cell count and the poly and band percentages, shown as
// "%0.0f " (trailing blank). A total count of 0 (also empty or unreadable) gives nothing, so the
// form keeps its previous result.
FormulaResult AbsoluteNeutrophilCount(QStringView totalWbc, QStringView polys, QStringView bands,
                                      Working* working = nullptr);
