#include "calculators/CCkdEpi2021.h"

#include "calculators/FormRegistry.h"

#include "calculators/KdigoRiskGrid.h"
#include "formulas/CkdEpi2021.h"
#include "quantities/NumberText.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CCkdEpi2021;

const platform::RuntimeClass CCkdEpi2021::classCCkdEpi2021{"CCkdEpi2021", 0xFFFF,
                                                           &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCkdEpi2021::classCCkdEpi2021, &makeForm<CCkdEpi2021>);
} // namespace

const platform::RuntimeClass* CCkdEpi2021::GetRuntimeClass() const
{
    return &classCCkdEpi2021;
}

CCkdEpi2021::CCkdEpi2021(QWidget* parent)
    : EquationForm(240, parent)
    , m_grid(new KdigoRiskGrid)
{
    bindControl(ctl::Grid, m_grid);
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Creatinine, ctl::Acr},
        .unitLists = {{ctl::CreatinineUnit, creatinine}, {ctl::AcrUnits, acr}},
        .savedSlots = {creatinine, acr},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Egfr, ctl::Risk},
                 .plausible = &plausible::kAdultAge},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnit,
                 .label = QStringLiteral("Creatinine"),
                 .feeds = {ctl::Egfr, ctl::Risk},
                 .plausible = &plausible::kSerumCreatinine},
                {.edit = ctl::Acr,
                 .unitList = ctl::AcrUnits,
                 .label = QStringLiteral("Albumin/creatinine ratio"),
                 .plausible = &plausible::kAlbuminCreatinineRatio,
                 .uses = {ctl::Risk}},
            },
        .results =
            {
                {.field = ctl::Egfr,
                 .label = QStringLiteral("eGFR"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = &GfrCategory,
                 .patientKind = PatientKind::Egfr},
                {.field = ctl::Risk, .label = QStringLiteral("KDIGO")},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex}},
    });
}

void CCkdEpi2021::OnInitForm()
{
    fillSexList(ctl::Sex);
}

void CCkdEpi2021::OnCalculate()
{
    const QString egfr = CkdEpi2021(
                             {
                                 .age = fieldText(ctl::Age),
                                 .sex = pickedSex(ctl::Sex),
                                 .creatinine = fieldText(ctl::Creatinine),
                                 .creatinineUnit = creatinine.selectedUnit,
                             },
                             working())
                             .shown();
    showResult(ctl::Egfr, egfr);
    // The grid follows the eGFR as shown: none while the frame refuses an input it needs.
    const KdigoPlace place =
        KdigoPlaceOf(itemText(ctl::Egfr), fieldText(ctl::Acr), acr.selectedUnit, working());
    m_grid->setPatient(place.g, place.a);
    showResult(ctl::Risk, place.text);
}

void CCkdEpi2021::OnReset()
{
    clearFields({ctl::Age, ctl::Creatinine, ctl::Acr, ctl::Egfr, ctl::Risk});
    m_grid->setPatient(std::nullopt, std::nullopt);
}
