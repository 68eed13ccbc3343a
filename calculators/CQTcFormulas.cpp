#include "calculators/CQTcFormulas.h"

#include "formulas/CQTcFormulas.h"
#include "resources/NewEquationIds.h"

using namespace neweqids::qtc4;

const platform::RuntimeClass CQTcFormulas::classCQTcFormulas{"CQTcFormulas", 0xFFFF,
                                                             &platform::Dialog::classDialog, nullptr};

const platform::RuntimeClass* CQTcFormulas::GetRuntimeClass() const
{
    return &classCQTcFormulas;
}

const platform::MessageMap* CQTcFormulas::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CQTcFormulas::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CQTcFormulas::OnReset),
                                          });
    return &map;
}

#include "quantities/NumberText.h"

CQTcFormulas::CQTcFormulas(QWidget* parent)
    : EquationForm(242, parent)
{
    declare({
        .numberPad = neweqids::kPad,
        .padTargets = {QtInterval, Rate, Rr},
        .unitLists = {{QtUnit, qt}, {RrUnit, rr}},
        .savedSlots = {qt, rr},
        .inputs =
            {
                {.edit = QtInterval,
                 .unitList = QtUnit,
                 .label = QStringLiteral("QT"),
                 .feeds = {Bazett, Fridericia, Framingham, Hodges}},
                // One of the two is needed; the form says so itself.
                {.edit = Rate, .label = QStringLiteral("Heart rate")},
                {.edit = Rr, .unitList = RrUnit, .label = QStringLiteral("RR")},
            },
    });
}

void CQTcFormulas::OnInitForm() {}

void CQTcFormulas::OnCalculate()
{
    const QTcFormulasOutput out = QTcFormulas({
        .qt = fieldText(QtInterval),
        .qtUnit = qt.selectedUnit,
        .rate = fieldText(Rate),
        .rr = fieldText(Rr),
        .rrUnit = rr.selectedUnit,
    });
    if (out.rateConflict)
        addHint(Rate, HintKind::Implausible, tr("Heart rate and RR disagree: give one of them."));
    else if (TextToFloat(fieldText(Rate)) == 0.0f && TextToFloat(fieldText(Rr)) == 0.0f)
        addHint(Rate, HintKind::Missing, tr("Heart rate or RR is missing."));
    showResult(Bazett, out.bazett);
    showResult(Fridericia, out.fridericia);
    showResult(Framingham, out.framingham);
    showResult(Hodges, out.hodges);
}

void CQTcFormulas::OnReset()
{
    clearFields({QtInterval, Rate, Rr, Bazett, Fridericia, Framingham, Hodges});
}
