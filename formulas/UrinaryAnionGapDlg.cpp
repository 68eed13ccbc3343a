#include "formulas/UrinaryAnionGapDlg.h"

#include "quantities/NumberText.h"

QString UrinaryAnionGap(QStringView sodium, QStringView potassium, QStringView chloride)
{
    const float na = TextToFloat(sodium);
    const float k = TextToFloat(potassium);
    const float cl = TextToFloat(chloride);
    const float cations = k + na;
    const float gap = cations - cl;
    return FormatResult(gap, ResultFormat::Fixed2);
}
