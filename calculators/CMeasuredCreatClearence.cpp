#include "calculators/CMeasuredCreatClearence.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString MeasuredClearance(const MeasuredClearanceInput& input)
{
    const float s = TextToFloat(input.bodySurfaceArea);
    const float v = TextToFloat(input.urineVolume);
    const float t = TextToFloat(input.time);
    PlasmaCreatinineResult plasma;
    plasma.SetValue(input.plasmaCreatinineUnit, TextToFloat(input.plasmaCreatinine));
    PlasmaCreatinineResult urinary;
    urinary.SetValue(input.urinaryCreatinineUnit, TextToFloat(input.urinaryCreatinine));
    GfrResult clearance;
    clearance.SetBodySurfaceArea(s);

    const float u = urinary.GetValue(0); // umol/l
    const float p = plasma.GetValue(0);  // umol/l
    const float n = u * v;
    const float minutes = t * 60.0f;
    const float d = minutes * p;
    const float q = n / d; // ml/min

    clearance.SetValue(0, q);
    const float r = clearance.GetValue(input.clearanceUnit);
    return FormatResult(r, ResultFormat::Fixed1Blank);
}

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
    static const platform::MessageMap map(CalculatorForm::GetMessageMap(),
                                          {
                                              platform::onCommand(cmd::Calculate,
                                                                  &CMeasuredCreatClearence::OnCalculate),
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
