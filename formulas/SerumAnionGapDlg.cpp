#include "formulas/SerumAnionGapDlg.h"

#include "quantities/NumberText.h"

QString SerumAnionGap(QStringView sodium, QStringView chloride, QStringView bicarbonate)
{
    const float na = TextToFloat(sodium);
    const float cl = TextToFloat(chloride);
    const float hco3 = TextToFloat(bicarbonate);
    // The measured anions are summed first, then taken from sodium.
    const float anions = hco3 + cl;
    const float gap = na - anions;
    return FormatResult(gap, ResultFormat::Fixed2);
}
