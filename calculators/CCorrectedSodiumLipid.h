// Corrected sodium (lipid) form (dialog 214).
#pragma once

#include "calculators/CorrectedSodiumForm.h"

#include <QString>
#include <QStringView>

// Pure computation

// Sodium (mmol/L) corrected for triglycerides, 0.2 mmol/L per mmol/l, shown in mmol/l with
// "%0.0f ". `triglycerideUnit` is the triglyceride record's selectedUnit. Always shown.
QString CorrectedSodiumLipid(QStringView sodium, QStringView triglyceride, int triglycerideUnit);

// The form

class CCorrectedSodiumLipid : public CorrectedSodiumForm {
public:
    explicit CCorrectedSodiumLipid(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedSodiumLipid;

    PlasmaTriglycerideResult triglyceride; // list 1093 ("mmol/l", "mg/dl", "g/l"), saved slot 0
};
