#include "calculators/CMicroalbuminuria.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString AlbuminCreatinineRatio(const AlbuminCreatinineInput& input)
{
    PlasmaAlbuminResult albumin;
    albumin.SetValue(input.albuminUnit, TextToFloat(input.albumin));
    PlasmaCreatinineResult creatinine;
    creatinine.SetValue(input.creatinineUnit, TextToFloat(input.creatinine));
    // Micrograms of albumin per milligram of creatinine is mg/g.
    const float a = albumin.GetValue(3);    // ug/dL
    const float c = creatinine.GetValue(2); // mg/dl
    const float r = a / c;
    return FormatResult(r, ResultFormat::Fixed1);
}

namespace {
constexpr int kAlbumin = 1089;
constexpr int kCreatinine = 1090;
constexpr int kResult = 1135;
} // namespace

const platform::RuntimeClass CMicroalbuminuria::classCMicroalbuminuria{"CMicroalbuminuria", 0xFFFF,
                                                                       &platform::Dialog::classDialog, nullptr};

CMicroalbuminuria::CMicroalbuminuria(QWidget* parent)
    : CalculatorForm(218, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kAlbumin, kCreatinine},
        .unitLists = {{1092, creatinine}, {1094, albumin}},
        .savedSlots = {albumin, creatinine},
    });
}

const platform::RuntimeClass* CMicroalbuminuria::GetRuntimeClass() const
{
    return &classCMicroalbuminuria;
}

const platform::MessageMap* CMicroalbuminuria::GetMessageMap() const
{
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate, &CMicroalbuminuria::OnCalculate),
                                              platform::onCommand(cmd::Reset, &CMicroalbuminuria::OnReset),
                                          });
    return &map;
}

void CMicroalbuminuria::OnCalculate()
{
    showResult(kResult, AlbuminCreatinineRatio({
                            .albumin = fieldText(kAlbumin),
                            .creatinine = fieldText(kCreatinine),
                            .albuminUnit = albumin.selectedUnit,
                            .creatinineUnit = creatinine.selectedUnit,
                        }));
}

void CMicroalbuminuria::OnReset()
{
    clearFields({kAlbumin, kCreatinine, kResult});
}
