#include "calculators/CorrectedSodiumForm.h"
#include "resources/ElectrolyteIds.h"

namespace ctl = idc::CorrectedSodiumForm;

CorrectedSodiumForm::CorrectedSodiumForm(int templateId, Correction correction, QWidget* parent)
    : CalculatorForm(templateId, parent)
    , m_correction(correction)
{
}

void CorrectedSodiumForm::declareCorrecting(Result& correcting, const QString& correctingLabel,
                                            const PlausibleRange& correctingRange)
{
    m_correcting = &correcting;
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Sodium, ctl::Correcting},
        .unitLists = {{ctl::CorrectingUnit, correcting}},
        .savedSlots = {correcting},
        .inputs =
            {
                {.edit = ctl::Sodium,
                 .label = QStringLiteral("Sodium"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumSodium},
                {.edit = ctl::Correcting,
                 .unitList = ctl::CorrectingUnit,
                 .label = correctingLabel,
                 .feeds = {ctl::Result},
                 .plausible = &correctingRange},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Corrected sodium"),
                 .unit = QStringLiteral("mmol/l"),
                 .category = &SodiumCategory},
            },
    });
}

void CorrectedSodiumForm::OnCalculate()
{
    showResult(ctl::Result, m_correction(fieldText(ctl::Sodium), fieldText(ctl::Correcting),
                                         m_correcting->selectedUnit, working()));
}

void CorrectedSodiumForm::OnReset()
{
    clearFields({ctl::Sodium, ctl::Correcting, ctl::Result});
}
