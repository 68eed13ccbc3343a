#include "calculators/CFreeWaterDeficit.h"

#include "calculators/FormRegistry.h"

#include "formulas/FreeWaterDeficit.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CFreeWaterDeficit;

const platform::RuntimeClass CFreeWaterDeficit::classCFreeWaterDeficit{
    "CFreeWaterDeficit", 0xFFFF, &platform::Dialog::classDialog, nullptr};

namespace {
const FormRegistration registration(CFreeWaterDeficit::classCFreeWaterDeficit, &makeForm<CFreeWaterDeficit>);
} // namespace

const platform::RuntimeClass* CFreeWaterDeficit::GetRuntimeClass() const
{
    return &classCFreeWaterDeficit;
}

namespace {
// The usual aim of a correction; shown in its box, where the user can change it.
const QString kTarget = QStringLiteral("140");
} // namespace

CFreeWaterDeficit::CFreeWaterDeficit(QWidget* parent)
    : EquationForm(265, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Weight, ctl::Age, ctl::Sodium, ctl::Target},
        .unitLists = {{ctl::WeightUnit, weight}},
        .savedSlots = {weight},
        .inputs =
            {
                {.edit = ctl::Weight,
                 .unitList = ctl::WeightUnit,
                 .label = QStringLiteral("Weight"),
                 .feeds = {ctl::TotalBodyWater, ctl::Deficit, ctl::Change},
                 .plausible = &plausible::kWeight},
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::TotalBodyWater, ctl::Deficit, ctl::Change},
                 .plausible = &plausible::kAge},
                {.edit = ctl::Sodium,
                 .label = QStringLiteral("Serum sodium"),
                 .feeds = {ctl::TotalBodyWater, ctl::Deficit, ctl::Change},
                 .plausible = &plausible::kSerumSodium},
                {.edit = ctl::Target,
                 .label = QStringLiteral("Target sodium"),
                 .feeds = {ctl::Deficit},
                 .plausible = &plausible::kTargetSodium,
                 .patientKind = PatientKind::None},
            },
        .results =
            {
                {.field = ctl::TotalBodyWater,
                 .label = QStringLiteral("Total body water"),
                 .unit = QStringLiteral("L")},
                {.field = ctl::Deficit,
                 .label = QStringLiteral("Free water deficit"),
                 .unit = QStringLiteral("L")},
                {.field = ctl::Change,
                 .label = QStringLiteral("Na change per litre"),
                 .unit = QStringLiteral("mmol/l"),
                 .category = &SodiumChangeCategory},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex},
                    {.control = ctl::Infusate, .label = QStringLiteral("Infusate"), .opensUnpicked = true}},
    });
}

void CFreeWaterDeficit::OnInitForm()
{
    fillSexList(ctl::Sex);
    QStringList names;
    for (int k = 0; k < infusate::count; ++k)
        names << QLatin1String(InfusateOf(k).name);
    addListEntries(ctl::Infusate, names);
    selectListEntry(ctl::Infusate, infusate::none);
    setFieldText(ctl::Target, kTarget);
}

void CFreeWaterDeficit::OnCalculate()
{
    const float age = TextToFloat(fieldText(ctl::Age));
    // Under 18 the body water fraction is the same for both sexes.
    const Sex sexPicked =
        age > 0.0f && age < 18.0f ? SexOfPick(listSelection(ctl::Sex)) : pickedSex(ctl::Sex);
    const int fluid = listSelection(ctl::Infusate);
    if (fluid < 0)
        addHint(ctl::Infusate, HintKind::Missing, tr("Infusate is not picked: no change per litre."));
    const FormulaResult out = FreeWaterDeficit(
        {
            .weight = fieldText(ctl::Weight),
            .weightUnit = weight.selectedUnit,
            .age = fieldText(ctl::Age),
            .sex = sexPicked,
            .sodium = fieldText(ctl::Sodium),
            .target = fieldText(ctl::Target),
            .infusate = fluid,
        },
        working());
    if (!out[FreeWaterDeficitResult::Deficit].why.isEmpty())
        addHint(ctl::Deficit, HintKind::NotApplicable, out[FreeWaterDeficitResult::Deficit].why);
    showResult(ctl::TotalBodyWater, out[FreeWaterDeficitResult::TotalBodyWater]);
    showResult(ctl::Deficit, out[FreeWaterDeficitResult::Deficit]);
    showResult(ctl::Change, out[FreeWaterDeficitResult::Change]);
}

void CFreeWaterDeficit::OnReset()
{
    clearFields({ctl::Weight, ctl::Age, ctl::Sodium, ctl::TotalBodyWater, ctl::Deficit, ctl::Change});
    setFieldText(ctl::Target, kTarget);
}
