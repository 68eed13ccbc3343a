#include "calculators/CIdealBodyWeight.h"

#include "quantities/NumberText.h"

QString IdealBodyWeight(const QString& heightText, int heightUnit, int gender, int resultUnit)
{
    HeightResult height;
    height.SetValue(heightUnit, TextToFloat(heightText));
    const float inches = height.GetValue(1);
    const float d = inches - 60.0f;
    const float kg =
        gender != 0 ? static_cast<float>(1.65 * d + 48.67) : static_cast<float>(1.85 * d + 51.65);
    WeightResult weight;
    weight.SetValue(0, kg);
    return FormatResult(weight.GetValue(resultUnit), ResultFormat::Fixed0Blank);
}

namespace {
constexpr int kGender = 1092;
constexpr int kHeight = 1089;
constexpr int kResult = 1133;
} // namespace

const platform::RuntimeClass CIdealBodyWeight::classCIdealBodyWeight{"CIdealBodyWeight", 0xFFFF,
                                                                     &platform::Dialog::classDialog, nullptr};

CIdealBodyWeight::CIdealBodyWeight(QWidget* parent)
    : CalculatorForm(216, parent)
{
    declare({
        .numberPad = 1132,
        .padTargets = {kHeight},
        .unitLists = {{1095, height}, {1094, resultWeight}},
        .savedSlots = {height, resultWeight},
    });
}

const platform::RuntimeClass* CIdealBodyWeight::GetRuntimeClass() const
{
    return &classCIdealBodyWeight;
}

const platform::MessageMap* CIdealBodyWeight::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CIdealBodyWeight::OnCalculate),
            platform::onCommand(cmd::Reset, &CIdealBodyWeight::OnReset),
        });
    return &map;
}

void CIdealBodyWeight::OnInitForm()
{
    // The gender list has no handler: Calculate reads it.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

void CIdealBodyWeight::OnCalculate()
{
    showResult(kResult, IdealBodyWeight(fieldText(kHeight), height.selectedUnit, listSelection(kGender),
                                        resultWeight.selectedUnit));
}

void CIdealBodyWeight::OnReset()
{
    clearFields({kHeight, kResult});
}
