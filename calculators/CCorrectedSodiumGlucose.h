// Corrected sodium (glucose) form (dialog 213).
#pragma once

#include "calculators/CorrectedSodiumForm.h"

#include <QString>
#include <QStringView>

// Pure computation

// Sodium (mmol/L) corrected for a glucose above 5 mmol/l, 2/7 mmol/L per mmol/l, shown in mmol/l
// with "%0.0f ". `glucoseUnit` is the glucose record's selectedUnit. Always shown.
QString CorrectedSodiumGlucose(QStringView sodium, QStringView glucose, int glucoseUnit);

// The form

class CCorrectedSodiumGlucose : public CorrectedSodiumForm {
public:
    explicit CCorrectedSodiumGlucose(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedSodiumGlucose;

    PlasmaGlucoseResult glucose; // list 1093 ("mmol/l", "mg/dl"), saved slot 0
};
