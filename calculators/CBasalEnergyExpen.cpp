#include "calculators/CBasalEnergyExpen.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kFemale = 1;
constexpr int kKiloCalorie = 1;
} // namespace

QString BasalEnergyExpenditure(const BasalEnergyInput& input)
{
    WeightResult weight;
    weight.SetValue(input.weightUnit, TextToFloat(input.weight));
    HeightResult height;
    height.SetValue(input.heightUnit, TextToFloat(input.height));
    const double w = weight.value;
    const float h = height.value;
    const double age = TextToFloat(input.age);
    const double k = TextToFloat(input.correction);

    // Doubles from here on, except the male height term, which is a float product.
    double kcal = 0.0;
    if (input.gender == kFemale) {
        kcal = ((static_cast<double>(h) * 1.8 + w * 9.6) + 655.0) - age * 4.7;
    } else {
        const float heightTerm = h * 5.0f;
        kcal = ((static_cast<double>(heightTerm) + w * 13.7) + 66.0) - age * 6.8;
    }
    kcal = kcal * k;

    EnergyResult energy;
    energy.SetValue(kKiloCalorie, static_cast<float>(kcal));
    return FormatResult(energy.GetValue(input.energyUnit), ResultFormat::Fixed0);
}

namespace {
constexpr int kAge = 1089;
constexpr int kWeight = 1090;
constexpr int kHeight = 1091;
constexpr int kGender = 1092;
constexpr int kCorrection = 1093;
constexpr int kResult = 1096;
} // namespace

const platform::RuntimeClass CBasalEnergyExpen::classCBasalEnergyExpen{"CBasalEnergyExpen", 0xFFFF,
                                                                       &platform::Dialog::classDialog, nullptr};

CBasalEnergyExpen::CBasalEnergyExpen(QWidget* parent)
    : CalculatorForm(208, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kAge, kWeight, kHeight, kCorrection},
        .unitLists = {{1094, weight}, {1095, height}, {1097, energy}},
        .savedSlots = {weight, height, energy},
    });
}

const platform::RuntimeClass* CBasalEnergyExpen::GetRuntimeClass() const
{
    return &classCBasalEnergyExpen;
}

const platform::MessageMap* CBasalEnergyExpen::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CBasalEnergyExpen::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CBasalEnergyExpen::OnReset),
                                          });
    return &map;
}

void CBasalEnergyExpen::OnInitForm()
{
    OnReset(); // the correction factor starts at 1
    // The gender list has no handler: Calculate reads it.
    addListEntries(kGender, {QStringLiteral("Male"), QStringLiteral("Female")});
    selectListEntry(kGender, 0);
}

void CBasalEnergyExpen::OnCalculate()
{
    showResult(kResult, BasalEnergyExpenditure({
                            .age = fieldText(kAge),
                            .weight = fieldText(kWeight),
                            .weightUnit = weight.selectedUnit,
                            .height = fieldText(kHeight),
                            .heightUnit = height.selectedUnit,
                            .gender = listSelection(kGender),
                            .correction = fieldText(kCorrection),
                            .energyUnit = energy.selectedUnit,
                        }));
}

void CBasalEnergyExpen::OnReset()
{
    setFieldText(kCorrection, QStringLiteral("1"));
    clearFields({kAge, kWeight, kHeight, kResult});
}
