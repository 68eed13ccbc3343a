// Anion gap corrected for albumin, with the delta ratio (dialog 245).
#pragma once

#include "calculators/EquationForm.h"

class CAnionGapAlbumin : public EquationForm {
public:
    explicit CAnionGapAlbumin(QWidget* parent = nullptr);
    const platform::RuntimeClass* GetRuntimeClass() const override;
    static const platform::RuntimeClass classCAnionGapAlbumin;

    PlasmaAlbuminResult albumin;

protected:
    void OnInitForm() override;

private:
    void OnCalculate() override;
    void OnReset() override;
};
