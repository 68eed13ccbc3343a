// Corrected sodium (lipid) form.
#pragma once

#include <QString>
#include <QStringView>

// Pure computation

// Sodium (mmol/L) corrected for triglycerides, 0.2 mmol/L per mmol/l, shown in mmol/l with
// "%0.0f ". `triglycerideUnit` is the triglyceride record's selectedUnit. Always shown.
QString CorrectedSodiumLipid(QStringView sodium, QStringView triglyceride, int triglycerideUnit);
