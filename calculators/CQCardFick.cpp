#include "calculators/CQCardFick.h"

#include "calculators/FormRegistry.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "resources/CardioIds.h"

#include <QCheckBox>

namespace ctl = idc::CQCardFick;

namespace {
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
                {.edit = ctl::Bsa, .label = QStringLiteral("BSA")},
            },
        .results =
            {
                {.field = ctl::Result,
                 .label = QStringLiteral("Cardiac output"),
                 .unitList = ctl::ResultUnits},
            },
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
            platform::onNotify(platform::Notify::SelChange, ctl::Vo2Units, &CQCardFick::OnVo2UnitChanged),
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
    addListEntries(ctl::Vo2Units, {QStringLiteral("mL/min"), QStringLiteral("mL/min/m2")});
    selectListEntry(ctl::Vo2Units, 0);
    addListEntries(ctl::ResultUnits, {QStringLiteral("L/min"), QStringLiteral("L/min/m2")});
    selectListEntry(ctl::ResultUnits, 0);
}

void CQCardFick::switchMode(FickMode target)
{
    const bool perSquareMetre = target == FickMode::PerSquareMetre;
    if (target == mode) {
        // Picking the mode already shown changes nothing: the VO2 box is converted once per change.
        if (auto* box = item<QCheckBox>(ctl::BsaSwitch))
            box->setChecked(perSquareMetre);
        selectListEntry(ctl::Vo2Units, perSquareMetre ? 1 : 0);
        selectListEntry(ctl::ResultUnits, perSquareMetre ? 1 : 0);
        return;
    }
    mode = target;
    if (auto* box = item<QCheckBox>(ctl::BsaSwitch))
        box->setChecked(perSquareMetre);
    if (QWidget* bsa = item(ctl::Bsa)) {
        // Enabled before it is filled, emptied before it is disabled.
        if (perSquareMetre)
            bsa->setEnabled(true);
        setFieldText(ctl::Bsa, perSquareMetre ? QStringLiteral("1.73") : QString());
        if (!perSquareMetre)
            bsa->setEnabled(false);
    }
    setFieldText(ctl::Vo2, ConvertFickVo2(fieldText(ctl::Vo2), target));
    selectListEntry(ctl::Vo2Units, perSquareMetre ? 1 : 0);
    selectListEntry(ctl::ResultUnits, perSquareMetre ? 1 : 0);
    clearFields({ctl::Result});
}

void CQCardFick::OnBsaClicked()
{
    const auto* box = item<QCheckBox>(ctl::BsaSwitch);
    switchMode(box && box->isChecked() ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnVo2UnitChanged()
{
    switchMode(listSelection(ctl::Vo2Units) != 0 ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnResultUnitChanged()
{
    switchMode(listSelection(ctl::ResultUnits) != 0 ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnCalculate()
{
    // Per square metre the VO2 box already holds VO2 per m2: the same quotient is the cardiac index,
    // and the BSA is not divided by again.
    const FickOutput out = CardiacOutputFick(
        {
            .vo2 = fieldText(ctl::Vo2),
            .hb = fieldText(ctl::Hb),
            .hbUnit = hemoglobin.selectedUnit,
            .sao2 = fieldText(ctl::Sao2),
            .svo2 = fieldText(ctl::Svo2),
        },
        working());
    lastResult = out.litresPerMinute;
    setFieldText(ctl::Result, out.text);
}

void CQCardFick::OnReset()
{
    // The mode, the check box and the BSA box's enabled state stay; VO2 gets the mode's default.
    setFieldText(ctl::Vo2,
                 mode == FickMode::PerSquareMetre ? ConvertFickVo2(kDefaultVo2, mode) : kDefaultVo2);
    clearFields({ctl::Hb, ctl::Sao2, ctl::Svo2, ctl::Bsa, ctl::Result});
}
