#include "calculators/BMIDlg.h"

#include "calculators/BodySize.h"
#include "quantities/NumberText.h"

std::optional<QString> BodyMassIndex(const QString& weightText, int weightUnit, const QString& heightText,
                                     int heightUnit)
{
    const WeightAndHeight body = ReadWeightAndHeight(weightText, weightUnit, heightText, heightUnit);
    if (!body.bothNonZero())
        return std::nullopt;
    const float m = body.cm * 0.01f;
    const float s = m * m;
    return FormatResult(body.kg / s, ResultFormat::Fixed1);
}

namespace {
constexpr int kWeight = 1010;
constexpr int kHeight = 1012;
constexpr int kResult = 1110;
} // namespace

const platform::RuntimeClass BMIDlg::classBMIDlg{"BMIDlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

BMIDlg::BMIDlg(QWidget* parent)
    : CalculatorForm(102, parent)
{
    declare({
        .numberPad = 1021,
        .padTargets = {kWeight, kHeight},
        .unitLists = {{1011, weight}, {1013, height}},
        .savedSlots = {weight, height},
        .inputs =
            {
                {.edit = kWeight, .unitList = 1011, .label = "Weight", .feeds = {kResult}},
                {.edit = kHeight, .unitList = 1013, .label = "Height", .feeds = {kResult}},
            },
    });
}

const platform::RuntimeClass* BMIDlg::GetRuntimeClass() const
{
    return &classBMIDlg;
}

const platform::MessageMap* BMIDlg::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &BMIDlg::OnCalculate),
                                              platform::onCommand(cmd::Reset, &BMIDlg::OnReset),
                                          });
    return &map;
}

void BMIDlg::OnCalculate()
{
    showResult(kResult, BodyMassIndex(fieldText(kWeight), weight.selectedUnit, fieldText(kHeight),
                                      height.selectedUnit));
}

void BMIDlg::OnReset()
{
    clearFields({kWeight, kHeight}); // the result stays
}
