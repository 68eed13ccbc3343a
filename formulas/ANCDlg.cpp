#include "formulas/ANCDlg.h"

#include "quantities/NumberText.h"

std::optional<QString> AbsoluteNeutrophilCount(QStringView totalWbc, QStringView polys, QStringView bands)
{
    const float w = TextToFloat(totalWbc);
    const float p = TextToFloat(polys);
    const float b = TextToFloat(bands);
    if (w == 0.0f)
        return std::nullopt;

    const float percent = b + p;
    const float fraction = percent * 0.01f;
    const float anc = fraction * w;
    return FormatResult(anc, ResultFormat::Fixed0Blank);
}
