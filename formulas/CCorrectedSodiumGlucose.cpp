#include "formulas/CCorrectedSodiumGlucose.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"

QString CorrectedSodiumGlucose(QStringView sodium, QStringView glucose, int glucoseUnit)
{
    PlasmaGlucoseResult glucoseRecord;
    PlasmaSodiumResult measured;
    glucoseRecord.SetValue(glucoseUnit, TextToFloat(glucose));
    measured.SetValue(0, TextToFloat(sodium));
    const float na = measured.GetValue(0);
    const float x = glucoseRecord.GetValue(0); // mmol/l

    // Below 5 mmol/l the correction turns negative: an empty glucose lowers the sodium.
    const float excess = x - 5.0f;
    const double correctedExact = static_cast<double>(excess) * 0.2857142857142857 // 2/7, double
                                  + static_cast<double>(na);
    PlasmaSodiumResult corrected;
    corrected.SetValue(0, static_cast<float>(correctedExact));
    return FormatResult(corrected.GetValue(0), ResultFormat::Fixed0Blank);
}
