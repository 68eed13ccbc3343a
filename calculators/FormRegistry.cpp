#include "calculators/FormRegistry.h"

#include "calculators/ANCDlg.h"
#include "calculators/BMIDlg.h"
#include "calculators/BSADlg.h"
#include "calculators/CAgeCalculator.h"
#include "calculators/CAllowableBloodLoss.h"
#include "calculators/CAlveolarArterialGrad.h"
#include "calculators/CAnionGapAlbumin.h"
#include "calculators/CBasalEnergyExpen.h"
#include "calculators/CCkdEpi2021.h"
#include "calculators/CCockCroftDlg.h"
#include "calculators/CCorrectedCaAlbumin.h"
#include "calculators/CCorrectedSodiumGlucose.h"
#include "calculators/CCorrectedSodiumLipid.h"
#include "calculators/CCorrectedSodiumProtein.h"
#include "calculators/CCystatinGfr.h"
#include "calculators/CFENa.h"
#include "calculators/CFEUrea.h"
#include "calculators/CIdealBodyWeight.h"
#include "calculators/CLevey.h"
#include "calculators/CLevey4Var.h"
#include "calculators/CMeasuredCreatClearence.h"
#include "calculators/CMicroalbuminuria.h"
#include "calculators/CMifflinStJeor.h"
#include "calculators/CPaO2FiO2.h"
#include "calculators/CPlasmaOsmolarGap.h"
#include "calculators/CPredictedBodyWeight.h"
#include "calculators/CQCardFick.h"
#include "calculators/CQTc.h"
#include "calculators/CQTcFormulas.h"
#include "calculators/SerumAnionGapDlg.h"
#include "calculators/UrinaryAnionGapDlg.h"

namespace {

template <class Form> std::unique_ptr<CalculatorForm> make(QWidget* parent)
{
    return std::make_unique<Form>(parent);
}

// Indexed by catalogue id.
const CalculatorFormEntry kForms[] = {
    {0, "BMIDlg", 102, true, &make<BMIDlg>},
    {1, "BSADlg", 210, true, &make<BSADlg>},
    {2, "CCockCroftDlg", 202, true, &make<CCockCroftDlg>},
    {3, "ANCDlg", 203, true, &make<ANCDlg>},
    {4, "UrinaryAnionGapDlg", 204, false, &make<UrinaryAnionGapDlg>},
    {5, "SerumAnionGapDlg", 205, false, &make<SerumAnionGapDlg>},
    {6, "CAlveolarArterialGrad", 206, true, &make<CAlveolarArterialGrad>},
    {7, "CBasalEnergyExpen", 208, true, &make<CBasalEnergyExpen>},
    {8, "CCorrectedCaAlbumin", 211, true, &make<CCorrectedCaAlbumin>},
    {9, "CCorrectedSodiumProtein", 212, true, &make<CCorrectedSodiumProtein>},
    {10, "CCorrectedSodiumLipid", 214, true, &make<CCorrectedSodiumLipid>},
    {11, "CCorrectedSodiumGlucose", 213, true, &make<CCorrectedSodiumGlucose>},
    {12, "CMeasuredCreatClearence", 215, true, &make<CMeasuredCreatClearence>},
    {13, "CFENa", 217, true, &make<CFENa>},
    {14, "CIdealBodyWeight", 216, true, &make<CIdealBodyWeight>},
    {15, "CMicroalbuminuria", 218, true, &make<CMicroalbuminuria>},
    {16, "CPlasmaOsmolarGap", 219, true, &make<CPlasmaOsmolarGap>},
    {17, "CLevey", 220, true, &make<CLevey>},
    {18, "CLevey4Var", 221, true, &make<CLevey4Var>},
    {19, "CQTc", 222, true, &make<CQTc>},
    {20, "CAgeCalculator", 232, true, &make<CAgeCalculator>},
    {21, "CAllowableBloodLoss", 234, true, &make<CAllowableBloodLoss>},
    {22, "CQCardFick", 235, true, &make<CQCardFick>},
    // The newer calculators, in the catalogue's spare slots.
    {23, "CCkdEpi2021", 240, true, &make<CCkdEpi2021>},
    {24, "CCystatinGfr", 241, true, &make<CCystatinGfr>},
    {25, "CQTcFormulas", 242, true, &make<CQTcFormulas>},
    {26, "CMifflinStJeor", 243, true, &make<CMifflinStJeor>},
    {27, "CPredictedBodyWeight", 244, true, &make<CPredictedBodyWeight>},
    {28, "CAnionGapAlbumin", 245, true, &make<CAnionGapAlbumin>},
    {29, "CFEUrea", 246, true, &make<CFEUrea>},
    {30, "CPaO2FiO2", 247, true, &make<CPaO2FiO2>},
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
    // The desktop's title bar and task bar name the calculator, not the template's caption.
    if (!opening.title.isEmpty())
        form.setWindowTitle(opening.title);
}
