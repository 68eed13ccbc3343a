#include "calculators/FormRegistry.h"

#include "calculators/ANCDlg.h"
#include "calculators/BMIDlg.h"
#include "calculators/BSADlg.h"
#include "calculators/CAllowableBloodLoss.h"
#include "calculators/CAlveolarArterialGrad.h"
#include "calculators/CBasalEnergyExpen.h"
#include "calculators/CIdealBodyWeight.h"
#include "calculators/CQCardFick.h"
#include "calculators/CQTc.h"

namespace {

template <class Form>
std::unique_ptr<CalculatorForm> make(QWidget* parent)
{
    return std::make_unique<Form>(parent);
}

// Indexed by catalogue id.
const CalculatorFormEntry kForms[] = {
    {0, "BMIDlg", 102, true, &make<BMIDlg>},
    {1, "BSADlg", 210, true, &make<BSADlg>},
    {2, "CCockCroftDlg", 202, true, nullptr},
    {3, "ANCDlg", 203, true, &make<ANCDlg>},
    {4, "UrinaryAnionGapDlg", 204, false, nullptr},
    {5, "SerumAnionGapDlg", 205, false, nullptr},
    {6, "CAlveolarArterialGrad", 206, true, &make<CAlveolarArterialGrad>},
    {7, "CBasalEnergyExpen", 208, true, &make<CBasalEnergyExpen>},
    {8, "CCorrectedCaAlbumin", 211, true, nullptr},
    {9, "CCorrectedSodiumProtein", 212, true, nullptr},
    {10, "CCorrectedSodiumLipid", 214, true, nullptr},
    {11, "CCorrectedSodiumGlucose", 213, true, nullptr},
    {12, "CMeasuredCreatClearence", 215, true, nullptr},
    {13, "CFENa", 217, true, nullptr},
    {14, "CIdealBodyWeight", 216, true, &make<CIdealBodyWeight>},
    {15, "CMicroalbuminuria", 218, true, nullptr},
    {16, "CPlasmaOsmolarGap", 219, true, nullptr},
    {17, "CLevey", 220, true, nullptr},
    {18, "CLevey4Var", 221, true, nullptr},
    {19, "CQTc", 222, true, &make<CQTc>},
    {20, "CAgeCalculator", 232, true, nullptr},
    {21, "CAllowableBloodLoss", 234, true, &make<CAllowableBloodLoss>},
    {22, "CQCardFick", 235, true, &make<CQCardFick>},
};

} // namespace

const CalculatorFormEntry* FindCalculatorForm(int id)
{
    if (id < 0 || id >= int(std::size(kForms)))
        return nullptr;
    return &kForms[id];
}

std::unique_ptr<CalculatorForm> CreateCalculatorForm(int id, QWidget* parent)
{
    const CalculatorFormEntry* entry = FindCalculatorForm(id);
    return entry && entry->create ? entry->create(parent) : nullptr;
}

void PrepareCalculatorForm(CalculatorForm& form, const FormOpening& opening)
{
    form.HandInSavedChoices(opening.savedChoices);
    form.numberPadEnabled = opening.numberPadEnabled;
    if (!opening.backgroundSkin.isEmpty())
        form.LoadBackground(opening.backgroundId, opening.backgroundSkin);
    form.interpretationPath = opening.interpretationPath;
}
