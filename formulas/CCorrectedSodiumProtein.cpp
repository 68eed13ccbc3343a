#include "formulas/CCorrectedSodiumProtein.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString CorrectedSodiumProtein(QStringView sodium, QStringView protein, int proteinUnit)
{
    PlasmaProteinResult proteinRecord;
    PlasmaSodiumResult measured;
    proteinRecord.SetValue(proteinUnit, TextToFloat(protein));
    measured.SetValue(0, TextToFloat(sodium));
    const float na = measured.GetValue(0);
    const float x = proteinRecord.GetValue(0); // g/L

    // A normal protein of 80 g/L leaves the sodium as measured.
    const float excess = x - 80.0f;
    const double correctedExact = static_cast<double>(excess) * 0.025 + static_cast<double>(na); // double
    PlasmaSodiumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    return FormatResult(corrected.GetValue(0), ResultFormat::Fixed0Blank);
}
