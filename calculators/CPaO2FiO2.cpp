#include "calculators/CPaO2FiO2.h"

#include "calculators/FormRegistry.h"

#include "formulas/PaO2FiO2Ratio.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CPaO2FiO2;

const platform::RuntimeClass CPaO2FiO2::classCPaO2FiO2{"CPaO2FiO2", 0xFFFF, &platform::Dialog::classDialog,
                                                       nullptr};

namespace {
const FormRegistration registration(CPaO2FiO2::classCPaO2FiO2, &makeForm<CPaO2FiO2>);
} // namespace

const platform::RuntimeClass* CPaO2FiO2::GetRuntimeClass() const
{
    return &classCPaO2FiO2;
}

CPaO2FiO2::CPaO2FiO2(QWidget* parent)
    : EquationForm(247, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::PaO2, ctl::FiO2},
        .unitLists = {{ctl::PaO2Unit, pao2}},
        .savedSlots = {pao2},
        .inputs =
            {
                {.edit = ctl::PaO2,
                 .unitList = ctl::PaO2Unit,
                 .label = QStringLiteral("PaO2"),
                 .feeds = {ctl::Ratio},
                 .plausible = &plausible::kPaO2},
                {.edit = ctl::FiO2,
                 .label = QStringLiteral("FiO2"),
                 .feeds = {ctl::Ratio},
                 .plausible = &plausible::kFiO2},
            },
        .results =
            {
                {.field = ctl::Ratio,
                 .label = QStringLiteral("PaO2/FiO2"),
                 .unit = QStringLiteral("mmHg"),
                 .category = &BerlinCategory,
                 .patientKind = PatientKind::PfRatio},
            },
    });
}

void CPaO2FiO2::OnInitForm() {}

void CPaO2FiO2::OnCalculate()
{
    showResult(ctl::Ratio, PaO2FiO2Ratio({.pao2 = fieldText(ctl::PaO2),
                                          .pao2Unit = pao2.selectedUnit,
                                          .fio2 = fieldText(ctl::FiO2)},
                                         working()));
}

void CPaO2FiO2::OnReset()
{
    clearFields({ctl::PaO2, ctl::FiO2, ctl::Ratio});
}
