#include "calculators/BSADlg.h"

#include "calculators/BodySize.h"
#include "quantities/NumberText.h"

#include <cmath>

QStringList BodySurfaceAreaEquations()
{
    return {QStringLiteral("Dubois et al"), QStringLiteral("Haycock et al"),
            QStringLiteral("Mosteller et al")};
}

namespace {
// c * b with a = H^p, b = a * k, c = W^q, each rounded to single precision as the form computes it.
float powerLaw(float w, float h, double heightPower, double factor, double weightPower)
{
    const float a = static_cast<float>(std::pow(h, heightPower));
    const float b = static_cast<float>(a * factor);
    const float c = static_cast<float>(std::pow(w, weightPower));
    return c * b;
}
} // namespace

std::optional<QString> BodySurfaceArea(const QString& weightText, int weightUnit, const QString& heightText,
                                       int heightUnit, int equation)
{
    const WeightAndHeight body = ReadWeightAndHeight(weightText, weightUnit, heightText, heightUnit);
    if (!body.bothNonZero())
        return std::nullopt;
    const float w = body.kg;
    const float h = body.cm;
    float result = 0.0f;
    switch (static_cast<BsaEquation>(equation)) {
    case BsaEquation::Dubois:
        result = powerLaw(w, h, 0.725, 0.007184, 0.425);
        break;
    case BsaEquation::Haycock:
        result = powerLaw(w, h, 0.3964, 0.024265, 0.5378);
        break;
    case BsaEquation::Mosteller: {
        const float p = w * h;
        const float q = p * 0.000277777785f; // 1/3600 in single precision
        result = static_cast<float>(std::sqrt(static_cast<double>(q)));
        break;
    }
    default:
        return std::nullopt;
    }
    return FormatResult(result, ResultFormat::Fixed2);
}

namespace {
constexpr int kWeight = 1010;
constexpr int kHeight = 1012;
constexpr int kEquation = 1026;
constexpr int kResult = 1034;
} // namespace

const platform::RuntimeClass BSADlg::classBSADlg{"BSADlg", 0xFFFF, &platform::Dialog::classDialog, nullptr};

BSADlg::BSADlg(QWidget* parent)
    : CalculatorForm(210, parent)
{
    declare({
        .numberPad = 1028,
        .padTargets = {kWeight, kHeight},
        .unitLists = {{1011, weight}, {1013, height}},
        .savedSlots = {weight, height, {equationIndex, 3}},
    });
}

const platform::RuntimeClass* BSADlg::GetRuntimeClass() const
{
    return &classBSADlg;
}

const platform::MessageMap* BSADlg::GetMessageMap() const
{
    static const platform::MessageMap map(
        CalculatorForm::GetMessageMap(),
        {
            platform::onCommand(cmd::Calculate, &BSADlg::OnCalculate),
            platform::onCommand(cmd::Reset, &BSADlg::OnReset),
            platform::onNotify(platform::Notify::SelChange, kEquation, &BSADlg::OnEquationChanged),
        });
    return &map;
}

void BSADlg::OnInitForm()
{
    addListEntries(kEquation, BodySurfaceAreaEquations());
    selectListEntry(kEquation, equationIndex); // shows the saved equation's name
}

void BSADlg::OnEquationChanged()
{
    equationIndex = listSelection(kEquation);
}

void BSADlg::OnCalculate()
{
    // Kept even when nothing can be computed, so the choice is saved.
    equationIndex = listSelection(kEquation);
    showResult(kResult, BodySurfaceArea(fieldText(kWeight), weight.selectedUnit, fieldText(kHeight),
                                        height.selectedUnit, equationIndex));
}

void BSADlg::OnReset()
{
    clearFields({kWeight, kHeight, kResult});
}
