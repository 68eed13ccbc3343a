#include "calculators/CQCardFick.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/CardioIds.h"

#include <QCheckBox>

namespace ctl = idc::CQCardFick;

namespace {
// VO2 is always the whole body's uptake in mL/min, in both modes: per square metre the cardiac
// output is divided by the BSA typed, so nothing is ever divided by a surface area twice.
const QString kDefaultVo2 = QStringLiteral("200");
} // namespace

const platform::RuntimeClass CQCardFick::classCQCardFick{"CQCardFick", 0xFFFF, &platform::Dialog::classDialog,
                                                         nullptr};

namespace {
const FormRegistration registration(CQCardFick::classCQCardFick, &makeForm<CQCardFick>);
} // namespace

CQCardFick::CQCardFick(QWidget* parent)
    : CalculatorForm(235, parent)
{
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Vo2, ctl::Hb, ctl::Sao2, ctl::Svo2, ctl::Bsa},
        .unitLists = {{ctl::HemoglobinUnits, hemoglobin}},
        .inputs =
            {
                {.edit = ctl::Vo2,
                 .unitList = ctl::Vo2Units,
                 .label = QStringLiteral("VO2"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kOxygenUptake},
                {.edit = ctl::Hb,
                 .unitList = ctl::HemoglobinUnits,
                 .label = QStringLiteral("Hb"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kHaemoglobin},
                {.edit = ctl::Sao2,
                 .label = QStringLiteral("SaO2"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kSaturation},
                {.edit = ctl::Svo2,
                 .label = QStringLiteral("SvO2"),
                 .feeds = {ctl::Result},
                 .plausible = &plausible::kMixedVenousSaturation},
                // Used only per square metre; the form names it when that mode lacks it.
                {.edit = ctl::Bsa,
                 .label = QStringLiteral("BSA"),
                 .plausible = &plausible::kBodySurfaceArea,
                 .readWhile = {ctl::BsaSwitch, {1}}},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Cardiac output"),
                 .unitList = ctl::ResultUnits},
            },
        .choices = {{.control = ctl::BsaSwitch,
                     .label = QStringLiteral("Per m2 (BSA)"),
                     .name = QStringLiteral("use-bsa")}},
    });
}

const platform::RuntimeClass* CQCardFick::GetRuntimeClass() const
{
    return &classCQCardFick;
}

const platform::MessageMap* CQCardFick::GetMessageMap() const
{
    static const platform::MessageMap messages(
        CalculatorForm::GetMessageMap(),
        {
            platform::onNotify(platform::Notify::Clicked, ctl::BsaSwitch, &CQCardFick::OnBsaClicked),
            platform::onNotify(platform::Notify::SelChange, ctl::ResultUnits,
                               &CQCardFick::OnResultUnitChanged),
        });
    return &messages;
}

void CQCardFick::OnInitForm()
{
    setFieldText(ctl::Vo2, kDefaultVo2);
    if (QWidget* bsa = item(ctl::Bsa))
        bsa->setEnabled(false);
    if (auto* box = item<QCheckBox>(ctl::BsaSwitch))
        box->setChecked(false);
    addListEntries(ctl::Vo2Units, {QStringLiteral("mL/min")});
    selectListEntry(ctl::Vo2Units, 0);
    addListEntries(ctl::ResultUnits, {QStringLiteral("L/min"), QStringLiteral("L/min/m2")});
    selectListEntry(ctl::ResultUnits, 0);
}

void CQCardFick::switchMode(FickMode target)
{
    const bool perSquareMetre = target == FickMode::PerSquareMetre;
    if (auto* box = item<QCheckBox>(ctl::BsaSwitch))
        box->setChecked(perSquareMetre);
    selectListEntry(ctl::ResultUnits, perSquareMetre ? 1 : 0);
    if (target == mode)
        return; // picking the mode already shown changes nothing
    mode = target;
    if (QWidget* bsa = item(ctl::Bsa)) {
        // The patient's own surface area, never an assumed one: the box opens empty. Emptied
        // before it is disabled, so no hidden number stays in it.
        setFieldText(ctl::Bsa, QString());
        bsa->setEnabled(perSquareMetre);
    }
    clearFields({ctl::Result});
}

void CQCardFick::OnBsaClicked()
{
    const auto* box = item<QCheckBox>(ctl::BsaSwitch);
    switchMode(box && box->isChecked() ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnResultUnitChanged()
{
    switchMode(listSelection(ctl::ResultUnits) != 0 ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnCalculate()
{
    const FormulaResult out = CardiacOutputFick(
        {
            .vo2 = fieldText(ctl::Vo2),
            .hb = fieldText(ctl::Hb),
            .hbUnit = hemoglobin.selectedUnit,
            .sao2 = fieldText(ctl::Sao2),
            .svo2 = fieldText(ctl::Svo2),
            .mode = mode,
            .bsa = fieldText(ctl::Bsa),
        },
        working());
    if (mode == FickMode::PerSquareMetre && TextToFloat(fieldText(ctl::Bsa)) == 0.0f)
        addHint(ctl::Bsa, HintKind::Missing,
                CalculatorForm::tr("BSA is missing: the cardiac index needs it."));
    lastResult = static_cast<float>(out.only().value.value_or(0.0));
    showResult(ctl::Result, out);
}

void CQCardFick::OnReset()
{
    // The mode, the check box and the BSA box's enabled state stay; VO2 gets its default.
    setFieldText(ctl::Vo2, kDefaultVo2);
    clearFields({ctl::Hb, ctl::Sao2, ctl::Svo2, ctl::Bsa, ctl::Result});
}
