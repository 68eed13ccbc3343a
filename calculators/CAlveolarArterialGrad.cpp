#include "calculators/CAlveolarArterialGrad.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"
#include "resources/CardioIds.h"

#include <cmath>

namespace ctl = idc::CAlveolarArterialGrad;

const platform::RuntimeClass CAlveolarArterialGrad::classCAlveolarArterialGrad{
    "CAlveolarArterialGrad", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CAlveolarArterialGrad::classCAlveolarArterialGrad,
                                    &makeForm<CAlveolarArterialGrad>);
} // namespace

CAlveolarArterialGrad::CAlveolarArterialGrad(QWidget* parent)
    : CalculatorForm(206, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Pao2, ctl::Paco2, ctl::Altitude, ctl::Fio2, ctl::Quotient},
        .unitLists = {{ctl::Pao2Units, pao2},
                      {ctl::Paco2Units, paco2},
                      {ctl::GradientUnits, gradient, ctl::Result},
                      {ctl::AltitudeUnits, altitude}},
        .savedSlots = {pao2, paco2, altitude, gradient},
        .inputs =
            {
                {.edit = ctl::Pao2,
                 .unitList = ctl::Pao2Units,
                 .label = QStringLiteral("PaO2"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kPaO2},
                {.edit = ctl::Paco2,
                 .unitList = ctl::Paco2Units,
                 .label = QStringLiteral("PaCO2"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kPaCO2},
                {.edit = ctl::Altitude,
                 .unitList = ctl::AltitudeUnits,
                 .label = QStringLiteral("Altitude"),
                 .plausible = &plausible::kAltitude},
                {.edit = ctl::Fio2,
                 .label = QStringLiteral("FiO2"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kFiO2},
                {.edit = ctl::Quotient,
                 .label = QStringLiteral("R.Q."),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kRespiratoryQuotient},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("A-a gradient"),
                 .unitList = ctl::GradientUnits,
                 .category =
                     [this](double mmHg) {
                         // Its limit is named in the unit the gradient is shown in.
                         return AaGradientCategory(mmHg, double(TextToFloat(fieldText(ctl::Fio2))),
                                                   gradient.selectedUnit == 0   ? PressureUnit::KiloPascal
                                                   : gradient.selectedUnit == 2 ? PressureUnit::CmH2O
                                                                                : PressureUnit::MmHg);
                     },
                 .categoryUnit = unit::pressure::mmHg},
            },
    });
}

const platform::RuntimeClass* CAlveolarArterialGrad::GetRuntimeClass() const
{
    return &classCAlveolarArterialGrad;
}

void CAlveolarArterialGrad::OnInitForm()
{
    OnReset(); // the defaults: altitude, FiO2 and R.Q.
}

void CAlveolarArterialGrad::OnCalculate()
{
    showResult(ctl::Result, AlveolarArterialGradient(
                                {
                                    .pao2 = fieldText(ctl::Pao2),
                                    .pao2Unit = pao2.selectedUnit,
                                    .paco2 = fieldText(ctl::Paco2),
                                    .paco2Unit = paco2.selectedUnit,
                                    .altitude = fieldText(ctl::Altitude),
                                    .altitudeUnit = altitude.selectedUnit,
                                    .fio2 = fieldText(ctl::Fio2),
                                    .respiratoryQuotient = fieldText(ctl::Quotient),
                                    .resultUnit = gradient.selectedUnit,
                                },
                                working()));
}

void CAlveolarArterialGrad::OnReset()
{
    // The defaults are the same numbers whatever units are chosen; the result stays.
    clearFields({ctl::Pao2, ctl::Paco2});
    setFieldText(ctl::Altitude, QStringLiteral("0")); // sea level
    setFieldText(ctl::Fio2, QStringLiteral("21"));
    setFieldText(ctl::Quotient, QStringLiteral("0.8"));
}
