#include "calculators/CEkfc.h"

#include "calculators/FormRegistry.h"

#include "formulas/Ekfc.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CEkfc;

const platform::RuntimeClass CEkfc::classCEkfc{"CEkfc", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CEkfc::classCEkfc, &makeForm<CEkfc>);
} // namespace

const platform::RuntimeClass* CEkfc::GetRuntimeClass() const
{
    return &classCEkfc;
}

CEkfc::CEkfc(QWidget* parent)
    : EquationForm(263, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Creatinine},
        .unitLists = {{ctl::CreatinineUnit, creatinine}},
        .savedSlots = {creatinine},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Egfr},
                 .plausible = &plausible::kAge,
                 .unit = QStringLiteral("Years")},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnit,
                 .label = QStringLiteral("Creatinine"),
                 .feeds = {ctl::Egfr},
                 .plausible = &plausible::kSerumCreatinine},
            },
        .results =
            {
                {.field = ctl::Egfr,
                 .label = QStringLiteral("eGFR"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = &GfrCategory,
                 .patientKind = PatientKind::Egfr},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex}},
    });
}

void CEkfc::OnInitForm()
{
    fillSexList(ctl::Sex);
}

void CEkfc::OnCalculate()
{
    const FormulaResult out = Ekfc(
        {
            .age = fieldText(ctl::Age),
            .sex = pickedSex(ctl::Sex),
            .creatinine = fieldText(ctl::Creatinine),
            .creatinineUnit = creatinine.selectedUnit,
        },
        working());
    if (out.has(EkfcCondition::UnderTwo))
        addHint(ctl::Age, HintKind::NotApplicable,
                tr("EKFC holds from 2 years of age: no eGFR (see the page for infants)."));
    showResult(ctl::Egfr, out);
}

void CEkfc::OnReset()
{
    clearFields({ctl::Age, ctl::Creatinine, ctl::Egfr});
}
