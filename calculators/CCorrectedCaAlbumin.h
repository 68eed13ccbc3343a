// Corrected calcium (albumin) form (dialog 211).
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/CorrectedCalcium.h"

#include <QString>
#include <QStringView>

class CCorrectedCaAlbumin : public CalculatorForm {
public:
    explicit CCorrectedCaAlbumin(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCCorrectedCaAlbumin;

    PlasmaCalciumResult calcium;          // list 1092, saved slot 0
    PlasmaAlbuminResult albumin;          // list 1093, saved slot 1
    PlasmaCalciumResult correctedCalcium; // list 1094 (the result's unit), saved slot 2

private:
    void OnCalculate() override;
    void OnReset() override;
};
