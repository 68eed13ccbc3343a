#include "formulas/SerumAnionGap.h"

#include "formulas/WorkingSteps.h"

#include "quantities/NumberText.h"

FormulaResult SerumAnionGap(QStringView sodium, QStringView chloride, QStringView bicarbonate,
                            Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Anion gap = Na \u2212 (Cl + HCO3)"));
    const float na = TextToFloat(sodium);
    const float cl = TextToFloat(chloride);
    const float hco3 = TextToFloat(bicarbonate);
    const QString mmol = QStringLiteral("mmol/l");
    read(working, QStringLiteral("Serum Na"), sodium, na, mmol);
    read(working, QStringLiteral("Serum Cl"), chloride, cl, mmol);
    read(working, QStringLiteral("Serum HCO3"), bicarbonate, hco3, mmol);
    // The measured anions are summed first, then taken from sodium.
    const float anions = hco3 + cl;
    step(working, QStringLiteral("Cl + HCO3"), num(cl) + QStringLiteral(" + ") + num(hco3), anions, mmol);
    const float gap = na - anions;
    step(working, QStringLiteral("Gap"), num(na) + QStringLiteral(" \u2212 ") + num(anions), gap, mmol);
    const QString shown = FormatResult(gap, ResultFormat::Fixed2);
    result(working, QStringLiteral("Anion gap"), shown, mmol);
    reference(working, QStringLiteral("Kraut JA, Madias NE. Clin J Am Soc Nephrol 2007;2:162\u2013174"));
    return shown;
}
