#include "formulas/UrinaryAnionGap.h"

#include "formulas/WorkingSteps.h"

#include "quantities/NumberText.h"

FormulaResult UrinaryAnionGap(QStringView sodium, QStringView potassium, QStringView chloride,
                              Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Urinary anion gap = Na + K \u2212 Cl"));
    const float na = TextToFloat(sodium);
    const float k = TextToFloat(potassium);
    const float cl = TextToFloat(chloride);
    const QString mmol = QStringLiteral("mmol/l");
    read(working, QStringLiteral("Urinary Na"), sodium, na, mmol);
    read(working, QStringLiteral("Urinary K"), potassium, k, mmol);
    read(working, QStringLiteral("Urinary Cl"), chloride, cl, mmol);
    const float cations = k + na;
    step(working, QStringLiteral("Na + K"), num(na) + QStringLiteral(" + ") + num(k), cations, mmol);
    const float gap = cations - cl;
    step(working, QStringLiteral("Gap"), num(cations) + QStringLiteral(" \u2212 ") + num(cl), gap, mmol);
    const QString shown = FormatResult(gap, ResultFormat::Fixed2);
    result(working, QStringLiteral("Urinary anion gap"), shown, mmol);
    reference(working, QStringLiteral("Batlle DC et al. N Engl J Med 1988;318:594\u2013599"));
    return shown;
}
