// Corrected sodium (protein) form (dialog 212).
#pragma once

#include "calculators/CorrectedSodiumForm.h"

#include <QString>
#include <QStringView>

// Pure computation

// Sodium (mmol/L) corrected for a plasma protein away from 80 g/L, 0.025 mmol/L per g/L, shown in
// mmol/l with "%0.0f ". `proteinUnit` is the protein record's selectedUnit. Always shown.
QString CorrectedSodiumProtein(QStringView sodium, QStringView protein, int proteinUnit);

// The form

class CCorrectedSodiumProtein : public CorrectedSodiumForm {
public:
    explicit CCorrectedSodiumProtein(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedSodiumProtein;

    PlasmaProteinResult protein; // list 1093 ("g/L", "g/dl"), saved slot 0
};
