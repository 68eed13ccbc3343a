// What the three corrected-sodium forms (dialogs 212, 213, 214) share: a sodium, one correcting
// value with its unit list 1093, and the corrected sodium in mmol/l.
#pragma once

#include "forms/CalculatorForm.h"
#include "formulas/Working.h"

#include <QString>
#include <QStringView>

class CorrectedSodiumForm : public CalculatorForm {
protected:
    // The form's pure computation: sodium text, correcting text, the correcting record's unit.
    using Correction = FormulaResult (*)(QStringView sodium, QStringView correcting, int correctingUnit,
                                         Working* working);

    CorrectedSodiumForm(int templateId, Correction correction, QWidget* parent);
    // Called once from the form's constructor with the record behind list 1093 (saved slot 0).
    // The correcting value's record, name and plausible range.
    void declareCorrecting(Result& correcting, const QString& correctingLabel,
                           const PlausibleRange& correctingRange);

private:
    void OnCalculate() override;
    void OnReset() override;

    Correction m_correction;
    const Result* m_correcting = nullptr;
};
