#include "calculators/CQTcFormulas.h"

#include "calculators/FormRegistry.h"

#include "formulas/QTcFormulas.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CQTcFormulas;

const platform::RuntimeClass CQTcFormulas::classCQTcFormulas{"CQTcFormulas", 0xFFFF,
                                                             &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CQTcFormulas::classCQTcFormulas, &makeForm<CQTcFormulas>);
} // namespace

const platform::RuntimeClass* CQTcFormulas::GetRuntimeClass() const
{
    return &classCQTcFormulas;
}

#include "quantities/NumberText.h"

CQTcFormulas::CQTcFormulas(QWidget* parent)
    : EquationForm(242, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::QtInterval, ctl::Rate, ctl::Rr},
        .unitLists = {{ctl::QtUnit, qt}, {ctl::RrUnit, rr}},
        .savedSlots = {qt, rr},
        .inputs =
            {
                {.edit = ctl::QtInterval,
                 .unitList = ctl::QtUnit,
                 .label = QStringLiteral("QT"),
                 .feeds = {ctl::Bazett, ctl::Fridericia, ctl::Framingham, ctl::Hodges},
                 .plausible = &plausible::kQtInterval},
                {.edit = ctl::Rate,
                 .label = QStringLiteral("Heart rate"),
                 .plausible = &plausible::kHeartRate},
                {.edit = ctl::Rr,
                 .unitList = ctl::RrUnit,
                 .label = QStringLiteral("RR"),
                 .plausible = &plausible::kRrInterval},
            },
        .results =
            {
                {.field = ctl::Fridericia,
                 .label = QStringLiteral("QTc Fridericia"),
                 .unit = QStringLiteral("ms"),
                 .category = [](double ms) { return QtcCategory(ms); }},
                {.field = ctl::Bazett, .label = QStringLiteral("QTc Bazett"), .unit = QStringLiteral("ms")},
                {.field = ctl::Framingham,
                 .label = QStringLiteral("QTc Framingham"),
                 .unit = QStringLiteral("ms")},
                {.field = ctl::Hodges, .label = QStringLiteral("QTc Hodges"), .unit = QStringLiteral("ms")},
            },
    });
}

void CQTcFormulas::OnInitForm() {}

void CQTcFormulas::OnCalculate()
{
    const FormulaResult out = QTcFormulas(
        {
            .qt = fieldText(ctl::QtInterval),
            .qtUnit = qt.selectedUnit,
            .rate = fieldText(ctl::Rate),
            .rr = fieldText(ctl::Rr),
            .rrUnit = rr.selectedUnit,
        },
        working());
    if (out.has(QTcFormulasCondition::RateConflict))
        addHint(ctl::Rate, HintKind::Implausible, RateConflictHint());
    else if (TextToFloat(fieldText(ctl::Rate)) == 0.0f && TextToFloat(fieldText(ctl::Rr)) == 0.0f)
        addHint(ctl::Rate, HintKind::Missing, RateMissingHint());
    showResult(ctl::Bazett, out[QTcFormulasResult::Bazett]);
    showResult(ctl::Fridericia, out[QTcFormulasResult::Fridericia]);
    showResult(ctl::Framingham, out[QTcFormulasResult::Framingham]);
    showResult(ctl::Hodges, out[QTcFormulasResult::Hodges]);
}

void CQTcFormulas::OnReset()
{
    clearFields(
        {ctl::QtInterval, ctl::Rate, ctl::Rr, ctl::Bazett, ctl::Fridericia, ctl::Framingham, ctl::Hodges});
}
