// Corrected sodium (glucose) form (dialog 213).
#pragma once

#include "calculators/CorrectedSodiumForm.h"
#include "formulas/CorrectedSodiumGlucose.h"

#include <QString>
#include <QStringView>

class CCorrectedSodiumGlucose : public CorrectedSodiumForm {
public:
    explicit CCorrectedSodiumGlucose(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedSodiumGlucose;

    PlasmaGlucoseResult glucose; // list 1093 ("mmol/l", "mg/dl"), saved slot 0
};
