#include "calculators/CCockCroftDlg.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/RenalIds.h"

#include <algorithm>

namespace ctl = idc::CCockCroftDlg;

const platform::RuntimeClass CCockCroftDlg::classCCockCroftDlg{"CCockCroftDlg", 0xFFFF,
                                                               &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CCockCroftDlg::classCCockCroftDlg, &makeForm<CCockCroftDlg>);
} // namespace

CCockCroftDlg::CCockCroftDlg(QWidget* parent)
    : EquationForm(202, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Weight, ctl::Creatinine, ctl::IdealWeight},
        .unitLists = {{ctl::WeightUnits, weight},
                      {ctl::CreatinineUnits, creatinine},
                      {ctl::IdealWeightUnits, idealWeight}},
        // Files saved before the weight choice hold 0 in its slots: the actual weight, in kg.
        .savedSlots = {weight, creatinine, {weightUsed, kCockcroftWeightCount}, idealWeight},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kAdultAge,
                 .unit = QStringLiteral("Years")},
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnits,
                 .label = QStringLiteral("Weight"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kWeight},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnits,
                 .label = QStringLiteral("Plasma creatinine"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSerumCreatinine},
                // Filled from an ideal or predicted body weight calculated for the patient; the
                // actual weight chosen, it is not read at all.
                {.edit = ctl::IdealWeight,
                 .unitList = ctl::IdealWeightUnits,
                 .label = QStringLiteral("Ideal weight"),
                 .plausible = &plausible::kWeight,
                 .uses = {ctl::Result},
                 .patientKind = PatientKind::IdealWeight,
                 .readWhile = {ctl::WeightUsed,
                               {int(CockcroftWeight::Ideal), int(CockcroftWeight::Adjusted)}}},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("CrCl"),
                 .unit = QStringLiteral("ml/min"),
                 .category = &CockcroftCategory},
            },
        .choices = {genderList(ctl::Gender), {ctl::WeightUsed, QStringLiteral("Weight used")}},
    });
}

const platform::RuntimeClass* CCockCroftDlg::GetRuntimeClass() const
{
    return &classCCockCroftDlg;
}

const platform::MessageMap* CCockCroftDlg::GetMessageMap() const
{
    static const platform::MessageMap messages(
        EquationForm::GetMessageMap(), {
                                           platform::onNotify(platform::Notify::SelChange, ctl::WeightUsed,
                                                              &CCockCroftDlg::OnWeightUsedChanged),
                                       });
    return &messages;
}

void CCockCroftDlg::OnInitForm()
{
    // No handler: the list is read at Calculate.
    fillSexList(ctl::Gender);
    addListEntries(ctl::WeightUsed, CockcroftWeightEntries());
    selectListEntry(ctl::WeightUsed, weightUsed);
}

void CCockCroftDlg::OnWeightUsedChanged()
{
    if (const int picked = listSelection(ctl::WeightUsed); picked >= 0)
        weightUsed = picked;
}

CockcroftInput CCockCroftDlg::input(Sex sex) const
{
    return {
        .age = fieldText(ctl::Age),
        .weight = fieldText(ctl::Weight),
        .creatinine = fieldText(ctl::Creatinine),
        .weightUnit = weight.selectedUnit,
        .creatinineUnit = creatinine.selectedUnit,
        .sex = sex,
        .weightUsed = CockcroftWeight(weightUsed),
        .idealWeight = fieldText(ctl::IdealWeight),
        .idealWeightUnit = idealWeight.selectedUnit,
    };
}

std::vector<CopyRecord::Value> CCockCroftDlg::choiceValues() const
{
    // The record names the weight in kg as the equation used it, not the list's entry alone.
    std::vector<CopyRecord::Value> values = EquationForm::choiceValues();
    for (CopyRecord::Value& value : values)
        if (value.label == QLatin1String("Weight used"))
            value.value = CockcroftWeightOf(input(Sex::None)).shown;
    return values;
}

void CCockCroftDlg::OnCalculate()
{
    OnWeightUsedChanged();
    const Sex sex = pickedSex(ctl::Gender);
    if (sex == Sex::None) {
        showResult(ctl::Result, std::nullopt);
        return;
    }
    const CockcroftInput typed = input(sex);
    const CockcroftWeightUsed used = CockcroftWeightOf(typed);
    // A typed ideal weight the frame refused has its own hint already.
    const bool refusedBox = std::any_of(hints().begin(), hints().end(), [](const Hint& h) {
        return h.item == ctl::IdealWeight && h.emptied;
    });
    if (used.refused && !refusedBox)
        addHint(ctl::IdealWeight, HintKind::Missing, used.hint);
    else if (!used.refused && !used.hint.isEmpty())
        addHint(ctl::WeightUsed, HintKind::NotApplicable, used.hint);
    showResult(ctl::Result, CockcroftClearance(typed, working()));
}

void CCockCroftDlg::OnReset()
{
    clearFields({ctl::Age, ctl::Weight, ctl::Creatinine, ctl::IdealWeight, ctl::Result});
}
