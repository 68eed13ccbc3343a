#include "formulas/Plausibility.h"

#include <cmath>
#include <limits>

namespace {

// The value and the record factors are single precision: a value typed exactly at a limit must not
// fall outside it by a rounding.
constexpr double kSlack = 1e-6;

bool below(const PlausibleRange& range, double base)
{
    return base < range.low - kSlack * std::max(1.0, std::abs(range.low));
}

bool above(const PlausibleRange& range, double base)
{
    return base > range.high + kSlack * std::max(1.0, std::abs(range.high));
}

bool within(const PlausibleRange& range, double base)
{
    return std::isfinite(base) && !below(range, base) && !above(range, base);
}

// How far a base value lies from the usual one, on a ratio scale.
double distanceFromTypical(const PlausibleRange& range, double base)
{
    const double tiny = 1e-12;
    return std::abs(std::log(std::max(std::abs(base), tiny) / std::max(std::abs(range.typical), tiny)));
}

QString number(double v)
{
    return QString::number(v, 'g', 6);
}

// "Is the unit mg/dl?" for the likeliest other unit of the list in which the value is plausible.
QString unitSlip(const PlausibleRange& range, double value, const std::vector<UnitOption>& units, int unit)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int j = 0; j < int(units.size()); ++j) {
        if (j == unit || units[std::size_t(j)].factor == 0.0)
            continue;
        const double base = value / units[std::size_t(j)].factor;
        if (!within(range, base))
            continue;
        const double d = distanceFromTypical(range, base);
        if (d < bestDistance) {
            bestDistance = d;
            best = j;
        }
    }
    if (best >= 0)
        return QStringLiteral(" Is the unit %1?").arg(units[std::size_t(best)].name);

    // A box with one unit: another way the number may have been meant.
    const double factor = units.empty() ? 1.0 : units[std::size_t(unit)].factor;
    const QString unitName = units.empty() ? QString() : units[std::size_t(unit)].name;
    const AlternativeReading* bestReading = nullptr;
    for (const AlternativeReading& reading : range.alternatives) {
        const double base = value * reading.factor / factor;
        if (!within(range, base))
            continue;
        const double d = distanceFromTypical(range, base);
        if (d < bestDistance) {
            bestDistance = d;
            bestReading = &reading;
        }
    }
    if (!bestReading)
        return QString();
    const QString meant = number(value * bestReading->factor);
    return QStringLiteral(" %1 That would be %2%3.")
        .arg(QString::fromUtf16(bestReading->question), meant,
             unitName.isEmpty() ? QString() : QStringLiteral(" ") + unitName);
}

} // namespace

UnitRange RangeInUnit(const PlausibleRange& range, double factor)
{
    return {range.low * factor, range.high * factor};
}

std::optional<QString> ImplausibleHint(const PlausibleRange& range, const QString& label,
                                       const QString& typed, double value,
                                       const std::vector<UnitOption>& units, int unit)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (units.empty() || unit < 0 || unit >= int(units.size()))
        return std::nullopt;
    const UnitOption& shown = units[std::size_t(unit)];
    if (shown.factor == 0.0)
        return std::nullopt;
    const double base = value / shown.factor;
    const QString what = shown.name.isEmpty()
                             ? QStringLiteral("%1 %2").arg(label, typed.trimmed())
                             : QStringLiteral("%1 %2 %3").arg(label, typed.trimmed(), shown.name);

    if (value < 0.0 && range.low >= 0.0)
        return QStringLiteral("%1 cannot be negative.").arg(what);
    if (range.adultEquation && below(range, base) && base >= 0.0)
        return QStringLiteral("%1: the equation is for adults (%2 and over).").arg(what, number(range.low));
    if (below(range, base))
        return QStringLiteral("%1 is implausibly low.%2").arg(what, unitSlip(range, value, units, unit));
    if (above(range, base))
        return QStringLiteral("%1 is implausibly high.%2").arg(what, unitSlip(range, value, units, unit));
    return std::nullopt;
}

namespace plausible {

namespace {
const AlternativeReading kFraction{u"Is it a fraction?", 100.0};
} // namespace

// Sources and reasoning for each range are on the pages of the forms that use them.
const PlausibleRange kWeight{0.3, 500.0, 70.0};
const PlausibleRange kHeight{30.0, 250.0, 170.0};
const PlausibleRange kAge{0.0, 130.0, 50.0, u"years"};
const PlausibleRange kAdultAge{18.0, 130.0, 50.0, u"years", {}, true};
const PlausibleRange kSerumCreatinine{10.0, 3000.0, 80.0};
const PlausibleRange kUrineCreatinine{200.0, 50000.0, 8000.0};
const PlausibleRange kSerumSodium{90.0, 200.0, 140.0, u"mmol/l"};
const PlausibleRange kUrineSodium{0.0, 400.0, 60.0, u"mmol/l"};
const PlausibleRange kUrinePotassium{0.0, 300.0, 40.0, u"mmol/l"};
const PlausibleRange kUrineChloride{0.0, 400.0, 80.0, u"mmol/l"};
const PlausibleRange kSerumChloride{50.0, 160.0, 102.0, u"mmol/l"};
const PlausibleRange kBicarbonate{1.0, 60.0, 24.0, u"mmol/l"};
const PlausibleRange kGlucose{0.5, 150.0, 6.0};
const PlausibleRange kTriglyceride{0.1, 250.0, 1.5};
const PlausibleRange kTotalProtein{20.0, 200.0, 70.0};
const PlausibleRange kSerumAlbumin{5.0, 70.0, 40.0};
const PlausibleRange kUrineAlbumin{0.0, 20.0, 0.02};
const PlausibleRange kCalcium{0.5, 5.0, 2.4};
const PlausibleRange kUreaNitrogen{0.3, 150.0, 5.0};
const PlausibleRange kOsmolality{200.0, 600.0, 290.0, u"mosm/kg"};
const PlausibleRange kPaO2{1.3, 93.0, 12.0};
const PlausibleRange kPaCO2{0.7, 27.0, 5.3};
const PlausibleRange kAltitude{-500.0, 9000.0, 300.0};
const PlausibleRange kFiO2{15.0, 100.0, 21.0, u"%", {kFraction}};
const PlausibleRange kRespiratoryQuotient{0.6, 1.3, 0.8};
const PlausibleRange kQtInterval{0.2, 0.8, 0.4};
const PlausibleRange kRrInterval{0.24, 3.0, 0.85};
const PlausibleRange kHaematocrit{5.0, 75.0, 40.0, u"%", {kFraction}};
const PlausibleRange kHaemoglobin{1.0, 25.0, 14.0};
const PlausibleRange kSaturation{5.0, 100.0, 90.0, u"%", {kFraction}};
const PlausibleRange kOxygenUptake{30.0, 5000.0, 200.0};
const PlausibleRange kBodySurfaceArea{0.1, 3.5, 1.8, u"m2"};
const PlausibleRange kCollectionTime{0.25, 72.0, 24.0, u"hours", {{u"Is it in minutes?", 1.0 / 60.0}}};
const PlausibleRange kUrineVolume{10.0, 20000.0, 1500.0, u"ml", {{u"Is it in litres?", 1000.0}}};
const PlausibleRange kWhiteCellCount{50.0, 500000.0, 7000.0, u"c/mm3", {{u"Is it in 10^9/l?", 1000.0}}};
const PlausibleRange kDifferential{0.0, 100.0, 50.0, u"%"};
const PlausibleRange kEnergyFactor{0.5, 3.0, 1.2, u"", {{u"Is it a percent?", 0.01}}};
const PlausibleRange kCystatinC{0.3, 10.0, 1.0, u"mg/L"};
const PlausibleRange kHeartRate{20.0, 250.0, 75.0, u"/min"};
const PlausibleRange kAlbuminCreatinineRatio{0.0, 5000.0, 10.0};
const PlausibleRange kUrineUrea{1.0, 1500.0, 300.0};

} // namespace plausible
