#include "calculators/CCystatinGfr.h"

#include "calculators/FormRegistry.h"

#include "formulas/CystatinGfr.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CCystatinGfr;

const platform::RuntimeClass CCystatinGfr::classCCystatinGfr{"CCystatinGfr", 0xFFFF,
                                                             &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCystatinGfr::classCCystatinGfr, &makeForm<CCystatinGfr>);
} // namespace

const platform::RuntimeClass* CCystatinGfr::GetRuntimeClass() const
{
    return &classCCystatinGfr;
}

CCystatinGfr::CCystatinGfr(QWidget* parent)
    : EquationForm(241, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Cystatin, ctl::Creatinine},
        .unitLists = {{ctl::CreatinineUnit, creatinine}},
        .savedSlots = {creatinine},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::EgfrCys, ctl::EgfrCrCys},
                 .plausible = &plausible::kAdultAge,
                 .unit = QStringLiteral("Years")},
                {.edit = ctl::Cystatin,
                 .label = QStringLiteral("Cystatin C"),
                 .feeds = {ctl::EgfrCys, ctl::EgfrCrCys},
                 .plausible = &plausible::kCystatinC},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnit,
                 .label = QStringLiteral("Creatinine"),
                 .plausible = &plausible::kSerumCreatinine,
                 .uses = {ctl::EgfrCrCys}},
            },
        .results =
            {
                {.field = ctl::EgfrCys,
                 .label = QStringLiteral("eGFRcys"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = &GfrCategory,
                 .patientKind = PatientKind::Egfr},
                {.field = ctl::EgfrCrCys,
                 .label = QStringLiteral("eGFRcr-cys"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 // Listed after eGFRcys: the combined equation's value is the one carried when shown.
                 .category = &GfrCategory,
                 .patientKind = PatientKind::Egfr},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex}},
    });
}

void CCystatinGfr::OnInitForm()
{
    fillSexList(ctl::Sex);
}

void CCystatinGfr::OnCalculate()
{
    const FormulaResult out = CystatinGfr(
        {
            .age = fieldText(ctl::Age),
            .sex = pickedSex(ctl::Sex),
            .cystatin = fieldText(ctl::Cystatin),
            .creatinine = fieldText(ctl::Creatinine),
            .creatinineUnit = creatinine.selectedUnit,
        },
        working());
    showResult(ctl::EgfrCys, out[CystatinGfrResult::Cystatin]);
    showResult(ctl::EgfrCrCys, out[CystatinGfrResult::Combined]);
}

void CCystatinGfr::OnReset()
{
    clearFields({ctl::Age, ctl::Cystatin, ctl::Creatinine, ctl::EgfrCys, ctl::EgfrCrCys});
}
