#include "calculators/CorrectedSodiumForm.h"

namespace {
constexpr int kSodium = 1089;
constexpr int kCorrecting = 1090;
constexpr int kCorrectingUnit = 1093;
constexpr int kResult = 1117;
} // namespace

CorrectedSodiumForm::CorrectedSodiumForm(int templateId, Correction correction, QWidget* parent)
    : CalculatorForm(templateId, parent)
    , m_correction(correction)
{
}

void CorrectedSodiumForm::declareCorrecting(Result& correcting)
{
    m_correcting = &correcting;
    declare({
        .numberPad = 1051,
        .padTargets = {kSodium, kCorrecting},
        .unitLists = {{kCorrectingUnit, correcting}},
        .savedSlots = {correcting},
        .results =
            {
                {.field = kResult,
                 .label = "Corrected sodium",
                 .unit = "mmol/l",
                 .category = &SodiumCategory},
            },
    });
}

const platform::MessageMap* CorrectedSodiumForm::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CorrectedSodiumForm::OnCalculate),
            platform::onCommand(cmd::Reset, &CorrectedSodiumForm::OnReset),
        });
    return &map;
}

void CorrectedSodiumForm::OnCalculate()
{
    showResult(kResult, m_correction(fieldText(kSodium), fieldText(kCorrecting), m_correcting->selectedUnit,
                                     working()));
}

void CorrectedSodiumForm::OnReset()
{
    clearFields({kSodium, kCorrecting, kResult});
}
