#include "calculators/CQCardFick.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

#include <QCheckBox>

namespace {
constexpr int kBsaSwitch = 1148;
constexpr int kVo2 = 1089;
constexpr int kSao2 = 1090;
constexpr int kHb = 1091;
constexpr int kSvo2 = 1092;
constexpr int kResult = 1093;
constexpr int kBsa = 1094;
constexpr int kVo2Units = 1098;
constexpr int kResultUnits = 1099;
const QString kDefaultVo2 = QStringLiteral("200");
} // namespace

const platform::RuntimeClass CQCardFick::classCQCardFick{"CQCardFick", 0xFFFF, &platform::Dialog::classDialog,
                                                         nullptr};

CQCardFick::CQCardFick(QWidget* parent)
    : CalculatorForm(235, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kVo2, kHb, kSao2, kSvo2, kBsa},
        .unitLists = {{1095, hemoglobin}},
    });
}

const platform::RuntimeClass* CQCardFick::GetRuntimeClass() const
{
    return &classCQCardFick;
}

const platform::MessageMap* CQCardFick::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CQCardFick::OnCalculate),
            platform::onCommand(cmd::Reset, &CQCardFick::OnReset),
            platform::onNotify(platform::Notify::Clicked, kBsaSwitch, &CQCardFick::OnBsaClicked),
            platform::onNotify(platform::Notify::SelChange, kVo2Units, &CQCardFick::OnVo2UnitChanged),
            platform::onNotify(platform::Notify::SelChange, kResultUnits, &CQCardFick::OnResultUnitChanged),
        });
    return &map;
}

void CQCardFick::OnInitForm()
{
    setFieldText(kVo2, kDefaultVo2);
    if (QWidget* bsa = item(kBsa))
        bsa->setEnabled(false);
    if (auto* box = item<QCheckBox>(kBsaSwitch))
        box->setChecked(false);
    addListEntries(kVo2Units, {QStringLiteral("mL/min"), QStringLiteral("mL/min/m2")});
    selectListEntry(kVo2Units, 0);
    addListEntries(kResultUnits, {QStringLiteral("L/min"), QStringLiteral("L/min/m2")});
    selectListEntry(kResultUnits, 0);
}

void CQCardFick::switchMode(FickMode mode)
{
    const bool perSquareMetre = mode == FickMode::PerSquareMetre;
    if (auto* box = item<QCheckBox>(kBsaSwitch))
        box->setChecked(perSquareMetre);
    if (QWidget* bsa = item(kBsa)) {
        // Enabled before it is filled, emptied before it is disabled.
        if (perSquareMetre)
            bsa->setEnabled(true);
        setFieldText(kBsa, perSquareMetre ? QStringLiteral("1.73") : QString());
        if (!perSquareMetre)
            bsa->setEnabled(false);
    }
    setFieldText(kVo2, ConvertFickVo2(fieldText(kVo2), mode));
    // Only the texts change, never the selections.
    setFieldText(kVo2Units, perSquareMetre ? QStringLiteral("mL/min/m2") : QStringLiteral("mL/min"));
    setFieldText(kResultUnits, perSquareMetre ? QStringLiteral("L/min/m2") : QStringLiteral("L/min"));
    clearFields({kResult});
}

void CQCardFick::OnBsaClicked()
{
    const auto* box = item<QCheckBox>(kBsaSwitch);
    switchMode(box && box->isChecked() ? FickMode::PerSquareMetre : FickMode::Absolute);
}

// No test of the mode already in force: every pick converts the VO2 box again.
void CQCardFick::OnVo2UnitChanged()
{
    switchMode(listSelection(kVo2Units) != 0 ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnResultUnitChanged()
{
    switchMode(listSelection(kResultUnits) != 0 ? FickMode::PerSquareMetre : FickMode::Absolute);
}

void CQCardFick::OnCalculate()
{
    // Per square metre the VO2 box already holds VO2 per m2: the same quotient is the cardiac index,
    // and the BSA is not divided by again.
    const FickOutput out = CardiacOutputFick({
        .vo2 = fieldText(kVo2),
        .hb = fieldText(kHb),
        .hbUnit = hemoglobin.selectedUnit,
        .sao2 = fieldText(kSao2),
        .svo2 = fieldText(kSvo2),
    });
    lastResult = out.litresPerMinute;
    setFieldText(kResult, out.text);
}

void CQCardFick::OnReset()
{
    // The mode, the check box and the BSA box's enabled state stay.
    setFieldText(kVo2, kDefaultVo2);
    clearFields({kHb, kSao2, kSvo2, kBsa, kResult});
}
