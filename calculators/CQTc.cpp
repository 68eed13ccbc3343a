#include "calculators/CQTc.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "quantities/Units.h"
#include "resources/CardioIds.h"

#include <cmath>

namespace ctl = idc::CQTc;

const platform::RuntimeClass CQTc::classCQTc{"CQTc", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CQTc::classCQTc, &makeForm<CQTc>);
} // namespace

CQTc::CQTc(QWidget* parent)
    : CalculatorForm(222, parent)
{
    // This form's pad has its own id.
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::QtInterval, ctl::RrInterval},
        .unitLists = {{ctl::RrUnits, rr}, {ctl::QtUnits, qt}, {ctl::QtcUnits, qtc, ctl::Result}},
        .savedSlots = {qt, rr, qtc},
        .inputs =
            {
                {.edit = ctl::QtInterval,
                 .unitList = ctl::QtUnits,
                 .label = QStringLiteral("QT interval"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kQtInterval},
                {.edit = ctl::RrInterval,
                 .unitList = ctl::RrUnits,
                 .label = QStringLiteral("RR interval"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kRrInterval},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("QTc"),
                 .unitList = ctl::QtcUnits,
                 .category =
                     [this](double ms) {
                         // Its thresholds are named in the unit the QTc is shown in.
                         return QtcCategory(ms, qtc.selectedUnit == 0   ? QtcUnit::Seconds
                                                : qtc.selectedUnit == 2 ? QtcUnit::Boxes
                                                                        : QtcUnit::Milliseconds);
                     },
                 .categoryUnit = unit::ecg::ms},
            },
    });
}

const platform::RuntimeClass* CQTc::GetRuntimeClass() const
{
    return &classCQTc;
}

void CQTc::OnCalculate()
{
    showResult(ctl::Result, CorrectedQT(
                                {
                                    .qt = fieldText(ctl::QtInterval),
                                    .qtUnit = qt.selectedUnit,
                                    .rr = fieldText(ctl::RrInterval),
                                    .rrUnit = rr.selectedUnit,
                                    .resultUnit = qtc.selectedUnit,
                                },
                                working()));
}

void CQTc::OnReset()
{
    clearFields({ctl::QtInterval, ctl::RrInterval, ctl::Result});
}
