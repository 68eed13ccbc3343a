#include "formulas/AbsoluteNeutrophilCount.h"

#include "formulas/WorkingSteps.h"

#include "quantities/NumberText.h"

FormulaResult AbsoluteNeutrophilCount(QStringView totalWbc, QStringView polys, QStringView bands,
                                      Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("ANC = total WBC %1 (polys + bands) %2 100")
                          .arg(QStringLiteral("\u00D7"), QStringLiteral("\u00F7")));
    const float w = TextToFloat(totalWbc);
    const float p = TextToFloat(polys);
    const float b = TextToFloat(bands);
    read(working, QStringLiteral("Total WBC"), totalWbc, w, QStringLiteral("c/mm3"));
    read(working, QStringLiteral("Polys"), polys, p, QStringLiteral("%"));
    read(working, QStringLiteral("Bands"), bands, b, QStringLiteral("%"));
    if (w == 0.0f) {
        noResult(working, QStringLiteral("the total WBC is 0."));
        return std::nullopt;
    }

    const float percent = b + p;
    step(working, QStringLiteral("Neutrophils"), num(b) + QStringLiteral(" + ") + num(p), percent,
         QStringLiteral("%"));
    const float fraction = percent * 0.01f;
    step(working, QStringLiteral("Fraction"), num(percent) + QStringLiteral(" \u00D7 0.01"), fraction);
    const float anc = fraction * w;
    step(working, QStringLiteral("ANC"), num(fraction) + QStringLiteral(" \u00D7 ") + num(w), anc,
         QStringLiteral("c/mm3"));
    const QString shown = FormatResult(anc, ResultFormat::Fixed0Blank);
    result(working, QStringLiteral("ANC"), shown, QStringLiteral("c/mm3"));
    reference(working, QStringLiteral("Freifeld AG et al. Clin Infect Dis 2011;52:e56\u2013e93"));
    return shown;
}
