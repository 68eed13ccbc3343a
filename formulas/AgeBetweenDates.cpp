#include "formulas/AgeBetweenDates.h"

#include "formulas/WorkingSteps.h"
#include "quantities/NumberText.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Before the epoch the day number counts down while its fraction counts forward, so -1.25 is
// 06:00 on the day before the epoch; mirroring the fraction makes the scale run evenly.
double linearDays(double d)
{
    if (d >= 0.0)
        return d;
    const double c = std::ceil(d);
    return c - (d - c);
}

constexpr double kHalfSecondInDays = 5.787037037037037e-06;

} // namespace

FormulaResult AgeText(double birthDays, double currentDays, Working* working)
{
    using namespace working;
    equation(working,
             QStringLiteral("Age = current date \u2212 date of birth, in whole days; weeks = days \u00F7 7, "
                            "months = days \u00F7 30.4368, years = days \u00F7 365.2422"));
    const double span = linearDays(currentDays) - linearDays(birthDays);
    step(working, QStringLiteral("Span"),
         num(linearDays(currentDays)) + QStringLiteral(" \u2212 ") + num(linearDays(birthDays)), span,
         QStringLiteral("days"));
    // Half a second absorbs the representation error of the time of day before truncating.
    const double rounded = span >= 0.0 ? span + kHalfSecondInDays : span - kHalfSecondInDays;
    // Pickers only hold dates in 100..9999; anything that does not fit a day count is no age.
    if (!(rounded > std::numeric_limits<std::int32_t>::min() - 1.0 &&
          rounded < std::numeric_limits<std::int32_t>::max() + 1.0)) {
        result(working, QStringLiteral("Age"), QStringLiteral("N/A"));
        return QStringLiteral("N/A");
    }
    const auto wholeDays = static_cast<std::int32_t>(rounded);
    const float q = static_cast<float>(wholeDays);
    if (q < 0.0f) {
        noResult(working, QStringLiteral("the date of birth is after the current date."));
        result(working, QStringLiteral("Age"), QStringLiteral("N/A"));
        return QStringLiteral("N/A");
    }
    QString text = FormatFixed(static_cast<double>(q), 0) + QStringLiteral(" Days");
    if (q > 7.0f) {
        const float sevenths = q * 0.142857149f; // single-precision 1/7
        const int weeks = static_cast<int>(std::floor(static_cast<double>(sevenths)));
        const int days = static_cast<int>(q) % 7;
        text += QStringLiteral("\nor ") + FormatInt(weeks) + QStringLiteral(" weeks and ") + FormatInt(days) +
                QStringLiteral(" days");
    }
    if (q > 30.0f) {
        // double: q / 30.4368 days per month
        const float months = static_cast<float>(static_cast<double>(q) * 0.03285496504231719);
        step(working, QStringLiteral("Months"), num(q) + QStringLiteral(" \u00F7 30.4368"), months);
        text +=
            QStringLiteral("\nor ") + FormatFixed(static_cast<double>(months), 1) + QStringLiteral(" months");
    }
    if (q > 200.0f) {
        // double: q / 365.2422 days per year
        const float years = static_cast<float>(static_cast<double>(q) * 0.002737909255830788);
        step(working, QStringLiteral("Years"), num(q) + QStringLiteral(" \u00F7 365.2422"), years);
        text +=
            QStringLiteral("\nor ") + FormatFixed(static_cast<double>(years), 1) + QStringLiteral(" years");
    }
    // The shown text has a line per form of the age; the working keeps them on one line.
    result(working, QStringLiteral("Age"), QString(text).replace(QLatin1Char('\n'), QStringLiteral(" / ")));
    return text;
}
