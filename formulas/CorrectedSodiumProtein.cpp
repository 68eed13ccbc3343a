#include "formulas/CorrectedSodiumProtein.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"
#include "quantities/Result.h"

FormulaResult CorrectedSodiumProtein(QStringView sodium, QStringView protein, int proteinUnit,
                                     Working* working)
{
    using namespace working;
    equation(working, QStringLiteral("Corrected Na = Na + 0.025 \u00D7 (total protein (g/L) \u2212 80)"));
    PlasmaProteinResult proteinRecord;
    PlasmaSodiumResult measured;
    const float typedProtein = TextToFloat(protein);
    const float typedSodium = TextToFloat(sodium);
    proteinRecord.SetValue(proteinUnit, typedProtein);
    measured.SetValue(0, typedSodium);
    read(working, QStringLiteral("Sodium"), sodium, typedSodium, QStringLiteral("mmol/l"));
    readIn(working, QStringLiteral("Protein"), protein, typedProtein, proteinRecord, proteinUnit);
    const float na = measured.GetValue(0);
    const float x = proteinRecord.GetValue(0); // g/L

    // A normal protein of 80 g/L leaves the sodium as measured.
    const float excess = x - 80.0f;
    step(working, QStringLiteral("Protein above 80"), num(x) + QStringLiteral(" \u2212 80"), excess,
         QStringLiteral("g/L"));
    const double correctedExact = static_cast<double>(excess) * 0.025 + static_cast<double>(na); // double
    step(working, QStringLiteral("Corrected Na"), num(na) + QStringLiteral(" + 0.025 \u00D7 ") + num(excess),
         static_cast<float>(correctedExact), QStringLiteral("mmol/l"));
    PlasmaSodiumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    const QString shown = FormatResult(corrected.GetValue(0), ResultFormat::Fixed0Blank);
    result(working, QStringLiteral("Corrected Na"), shown, QStringLiteral("mmol/l"));
    reference(working, QStringLiteral("Weisberg LS. Am J Med 1989;86:315\u2013318"));
    return shown;
}
