// Corrected sodium (lipid) form (dialog 214).
#pragma once

#include "calculators/CorrectedSodiumForm.h"
#include "formulas/CorrectedSodiumLipids.h"

#include <QString>
#include <QStringView>

class CCorrectedSodiumLipid : public CorrectedSodiumForm {
public:
    explicit CCorrectedSodiumLipid(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedSodiumLipid;

    PlasmaTriglycerideResult triglyceride; // list 1093 ("mmol/l", "mg/dl", "g/l"), saved slot 0
};
