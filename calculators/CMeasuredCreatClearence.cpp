#include "calculators/CMeasuredCreatClearence.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

namespace {
constexpr int kTime = 1120;
constexpr int kVolume = 1121;
constexpr int kUrinary = 1122;
constexpr int kPlasma = 1123;
constexpr int kBodySurface = 1124;
constexpr int kResult = 1125;
} // namespace

const platform::RuntimeClass CMeasuredCreatClearence::classCMeasuredCreatClearence{
    "CMeasuredCreatClearence", 0xFFFF, &platform::Dialog::classDialog, nullptr};

CMeasuredCreatClearence::CMeasuredCreatClearence(QWidget* parent)
    : CalculatorForm(215, parent)
{
    declare({
        .numberPad = 1051,
        .padTargets = {kTime, kVolume, kUrinary, kPlasma, kBodySurface},
        .unitLists = {{1126, urinaryCreatinine}, {1127, plasmaCreatinine}, {1128, clearance}},
        .savedSlots = {urinaryCreatinine, plasmaCreatinine, clearance},
    });
}

const platform::RuntimeClass* CMeasuredCreatClearence::GetRuntimeClass() const
{
    return &classCMeasuredCreatClearence;
}

const platform::MessageMap* CMeasuredCreatClearence::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &CMeasuredCreatClearence::OnCalculate),
            platform::onCommand(cmd::Reset, &CMeasuredCreatClearence::OnReset),
        });
    return &map;
}

void CMeasuredCreatClearence::OnInitForm()
{
    // Opens with a 24 hour collection and the standard body surface area filled in.
    OnReset();
}

void CMeasuredCreatClearence::OnCalculate()
{
    showResult(kResult, MeasuredClearance({
                            .time = fieldText(kTime),
                            .urineVolume = fieldText(kVolume),
                            .urinaryCreatinine = fieldText(kUrinary),
                            .plasmaCreatinine = fieldText(kPlasma),
                            .bodySurfaceArea = fieldText(kBodySurface),
                            .urinaryCreatinineUnit = urinaryCreatinine.selectedUnit,
                            .plasmaCreatinineUnit = plasmaCreatinine.selectedUnit,
                            .clearanceUnit = clearance.selectedUnit,
                        }));
}

void CMeasuredCreatClearence::OnReset()
{
    setFieldText(kTime, QStringLiteral("24"));
    clearFields({kVolume, kUrinary, kPlasma, kResult});
    setFieldText(kBodySurface, QStringLiteral("1.72"));
}
