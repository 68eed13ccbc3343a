#include "calculators/CKidneyFailureRisk.h"

#include "calculators/FormRegistry.h"

#include "formulas/KidneyFailureRisk.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CKidneyFailureRisk;

const platform::RuntimeClass CKidneyFailureRisk::classCKidneyFailureRisk{
    "CKidneyFailureRisk", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CKidneyFailureRisk::classCKidneyFailureRisk,
                                    &makeForm<CKidneyFailureRisk>);
} // namespace

const platform::RuntimeClass* CKidneyFailureRisk::GetRuntimeClass() const
{
    return &classCKidneyFailureRisk;
}

CKidneyFailureRisk::CKidneyFailureRisk(QWidget* parent)
    : EquationForm(262, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Egfr, ctl::Acr},
        .unitLists = {{ctl::AcrUnit, acr}},
        .savedSlots = {acr},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::TwoYear, ctl::FiveYear},
                 .plausible = &plausible::kAdultAge},
                {.edit = ctl::Egfr,
                 .label = QStringLiteral("eGFR"),
                 .feeds = {ctl::TwoYear, ctl::FiveYear},
                 .plausible = &plausible::kEgfr},
                {.edit = ctl::Acr,
                 .unitList = ctl::AcrUnit,
                 .label = QStringLiteral("Albumin/creatinine ratio"),
                 .feeds = {ctl::TwoYear, ctl::FiveYear},
                 .plausible = &plausible::kAlbuminCreatinineRatio},
            },
        .results =
            {
                {.field = ctl::TwoYear,
                 .label = QStringLiteral("2-year risk"),
                 .unit = QStringLiteral("%"),
                 .category = &KidneyFailureTwoYearCategory},
                {.field = ctl::FiveYear,
                 .label = QStringLiteral("5-year risk"),
                 .unit = QStringLiteral("%"),
                 .category = &KidneyFailureFiveYearCategory},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex},
                    {.control = ctl::Region, .label = QStringLiteral("Region"), .opensUnpicked = true}},
    });
}

void CKidneyFailureRisk::OnInitForm()
{
    fillSexList(ctl::Sex);
    addListEntries(ctl::Region, {QStringLiteral("North America"), QStringLiteral("Elsewhere")});
    selectListEntry(ctl::Region, kfre::none);
}

void CKidneyFailureRisk::OnCalculate()
{
    const int region = listSelection(ctl::Region);
    if (region != kfre::northAmerica && region != kfre::elsewhere)
        addHint(ctl::Region, HintKind::Missing,
                tr("Region is not picked: pick North America or Elsewhere (the baseline risk differs)."));
    const FormulaResult out = KidneyFailureRisk(
        {
            .age = fieldText(ctl::Age),
            .sex = pickedSex(ctl::Sex),
            .egfr = fieldText(ctl::Egfr),
            .acr = fieldText(ctl::Acr),
            .acrUnit = acr.selectedUnit,
            .region = region,
        },
        working());
    if (out.has(KidneyFailureRiskCondition::EgfrAbovePopulation))
        addHint(ctl::Egfr, HintKind::Implausible,
                tr("The equation is for eGFR below 60 (CKD G3 to G5): check the risk against the page."));
    showResult(ctl::TwoYear, out[KidneyFailureRiskResult::TwoYear]);
    showResult(ctl::FiveYear, out[KidneyFailureRiskResult::FiveYear]);
}

void CKidneyFailureRisk::OnReset()
{
    clearFields({ctl::Age, ctl::Egfr, ctl::Acr, ctl::TwoYear, ctl::FiveYear});
}
