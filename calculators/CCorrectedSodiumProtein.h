// Corrected sodium (protein) form (dialog 212).
#pragma once

#include "calculators/CorrectedSodiumForm.h"
#include "formulas/CorrectedSodiumProtein.h"

#include <QString>
#include <QStringView>

class CCorrectedSodiumProtein : public CorrectedSodiumForm {
public:
    explicit CCorrectedSodiumProtein(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedSodiumProtein;

    PlasmaProteinResult protein; // list 1093 ("g/L", "g/dl"), saved slot 0
};
