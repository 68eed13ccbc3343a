#include "formulas/Plausibility.h"

#include "platform/core/DisplayText.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A unit as the window's lists show it.
QString shownUnit(const QString& name)
{
    return display::text(display::kList, name);
}

} // namespace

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

// A limit in the unit shown: short, as a hint says it.
QString limit(double v)
{
    return QString::number(v, 'g', 4);
}

bool unused(const PlausibleRange& range, const QString& unitName)
{
    return std::any_of(range.unusedUnits.begin(), range.unusedUnits.end(),
                       [&unitName](const char16_t* name) { return unitName == QString::fromUtf16(name); });
}

// The likeliest other unit of the list in which the value is plausible and `fits` holds (base value).
int likeliestUnit(const PlausibleRange& range, double value, const std::vector<UnitOption>& units, int unit,
                  const std::function<bool(double)>& fits)
{
    int best = -1;
    double bestDistance = std::numeric_limits<double>::infinity();
    for (int j = 0; j < int(units.size()); ++j) {
        const UnitOption& option = units[std::size_t(j)];
        if (j == unit || option.factor == 0.0 || unused(range, option.name))
            continue;
        const double base = value / option.factor;
        if (!within(range, base) || !fits(base))
            continue;
        const double d = distanceFromTypical(range, base);
        if (d < bestDistance) {
            bestDistance = d;
            best = j;
        }
    }
    return best;
}

// " Is the unit mg/dl?" for the likeliest other unit of the list in which the value is plausible;
// for a box with one unit, another way the number may have been meant. `impossible`: the typed
// value is none a patient has, so the other reading is put as "0.4 means 40 %?".
QString unitSlip(const PlausibleRange& range, const QString& typed, double value,
                 const std::vector<UnitOption>& units, int unit, bool impossible)
{
    const int best = likeliestUnit(range, value, units, unit, [](double) { return true; });
    if (best >= 0)
        return QCoreApplication::translate("Hint", " Is the unit %1?")
            .arg(shownUnit(units[std::size_t(best)].name));

    const double factor = units.empty() ? 1.0 : units[std::size_t(unit)].factor;
    const QString unitName = units.empty() ? QString() : shownUnit(units[std::size_t(unit)].name);
    const AlternativeReading* bestReading = nullptr;
    double bestDistance = std::numeric_limits<double>::infinity();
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
    const QString withUnit = unitName.isEmpty() ? meant : meant + QLatin1Char(' ') + unitName;
    if (impossible)
        return QCoreApplication::translate("Hint", " %1 means %2?").arg(typed.trimmed(), withUnit);
    return QCoreApplication::translate("Hint", " %1 That would be %2.")
        .arg(display::text("Hint", QString::fromUtf16(bestReading->question)), withUnit);
}

} // namespace

UnitRange RangeInUnit(const PlausibleRange& range, double factor)
{
    return {range.low * factor, range.high * factor};
}

std::optional<ValueHint> CheckValue(const PlausibleRange& range, const QString& label, const QString& typed,
                                    double value, const std::vector<UnitOption>& units, int unit)
{
    if (!std::isfinite(value))
        return std::nullopt;
    if (units.empty() || unit < 0 || unit >= int(units.size()))
        return std::nullopt;
    const UnitOption& shown = units[std::size_t(unit)];
    if (shown.factor == 0.0)
        return std::nullopt;
    const double base = value / shown.factor;
    // The texts are made only for a value that gets a hint: most values get none.
    const auto what = [&] {
        return shown.name.isEmpty()
                   ? QStringLiteral("%1 %2").arg(label, typed.trimmed())
                   : QStringLiteral("%1 %2 %3").arg(label, typed.trimmed(), shownUnit(shown.name));
    };
    const auto unitAfter = [&] {
        return shown.name.isEmpty() ? QString() : QLatin1Char(' ') + shownUnit(shown.name);
    };
    const auto impossible = [&](const QString& why) {
        return ValueHint{ValueVerdict::Impossible,
                         QCoreApplication::translate("Hint", "%1 is impossible: %2.%3")
                             .arg(what(), why, unitSlip(range, typed, value, units, unit, true))};
    };

    if (value < 0.0 && range.low >= 0.0)
        return ValueHint{ValueVerdict::Impossible,
                         QCoreApplication::translate("Hint", "%1 cannot be negative.").arg(what())};
    const double slack = kSlack * std::max(1.0, std::abs(range.impossibleAbove));
    if (base > range.impossibleAbove + slack)
        return impossible(QCoreApplication::translate("Hint", "above %1%2")
                              .arg(limit(range.impossibleAbove * shown.factor), unitAfter()));
    if (base < range.impossibleBelow - kSlack * std::max(1.0, std::abs(range.impossibleBelow)))
        return impossible(QCoreApplication::translate("Hint", "below %1%2")
                              .arg(limit(range.impossibleBelow * shown.factor), unitAfter()));
    if (range.adultEquation && below(range, base))
        return ValueHint{
            ValueVerdict::OutsidePopulation,
            QCoreApplication::translate("Hint", "%1: the equation is for adults: see the page for children.")
                .arg(what())};
    if (below(range, base))
        return ValueHint{ValueVerdict::Implausible,
                         QCoreApplication::translate("Hint", "%1 is implausibly low.%2")
                             .arg(what(), unitSlip(range, typed, value, units, unit, false))};
    if (above(range, base))
        return ValueHint{ValueVerdict::Implausible,
                         QCoreApplication::translate("Hint", "%1 is implausibly high.%2")
                             .arg(what(), unitSlip(range, typed, value, units, unit, false))};
    return std::nullopt;
}

std::optional<QString> ImplausibleHint(const PlausibleRange& range, const QString& label,
                                       const QString& typed, double value,
                                       const std::vector<UnitOption>& units, int unit)
{
    const std::optional<ValueHint> hint = CheckValue(range, label, typed, value, units, unit);
    return hint ? std::optional<QString>(hint->text) : std::nullopt;
}

double CheckedInput::base() const
{
    const double factor = unit >= 0 && unit < int(units.size()) ? units[std::size_t(unit)].factor : 1.0;
    return factor == 0.0 ? std::numeric_limits<double>::quiet_NaN() : value / factor;
}

namespace {

QString named(const CheckedInput& input)
{
    const QString unit = input.unit >= 0 && input.unit < int(input.units.size())
                             ? shownUnit(input.units[std::size_t(input.unit)].name)
                             : QString();
    return unit.isEmpty() ? QStringLiteral("%1 %2").arg(input.label, input.typed.trimmed())
                          : QStringLiteral("%1 %2 %3").arg(input.label, input.typed.trimmed(), unit);
}

// The alveolar PO2 bounds the arterial one: FiO2 x (PB - 47 mmHg) without the CO2 term, which only
// lowers it. The barometric model is the A-a gradient form's; above sea-level pressure (an altitude
// typed below sea level) no bound is applied, as none of these forms is for a hyperbaric chamber.
std::optional<QString> oxygenBound(const CheckedInput& pao2, const CheckedInput& fio2,
                                   const std::function<std::optional<double>(const PlausibleRange&)>& other)
{
    constexpr double kMmHgPerKPa = 760.0 / 101.325;
    if (pao2.unit < 0 || pao2.unit >= int(pao2.units.size()))
        return std::nullopt;
    const std::optional<double> altitude = other(plausible::kAltitude);
    const double barometric = altitude ? 760.0 * std::exp(-*altitude / 7000.0) : 760.0;
    if (barometric > 760.0)
        return std::nullopt;
    const double boundKPa = fio2.base() / 100.0 * (barometric - 47.0) / kMmHgPerKPa;
    if (!(pao2.base() > boundKPa * (1.0 + kSlack)))
        return std::nullopt;
    const double factor = pao2.units[std::size_t(pao2.unit)].factor;
    // Short: the hint line holds two lines, and the unit meant must be in them.
    QString text = QCoreApplication::translate("Hint", "%1 is impossible on FiO2 %2 % (at most %3 %4).")
                       .arg(named(pao2), fio2.typed.trimmed(), QString::number(boundKPa * factor, 'f', 1),
                            shownUnit(pao2.units[std::size_t(pao2.unit)].name));
    const int best = likeliestUnit(*pao2.range, pao2.value, pao2.units, pao2.unit,
                                   [boundKPa](double base) { return base <= boundKPa; });
    if (best >= 0)
        text += QCoreApplication::translate("Hint", " Is the unit %1?")
                    .arg(shownUnit(pao2.units[std::size_t(best)].name));
    return text;
}

// Oxygen delivered and used: without an arterio-venous difference the Fick equation has no flow.
std::optional<QString> venousBelowArterial(const CheckedInput& svo2, const CheckedInput& sao2,
                                           const std::function<std::optional<double>(const PlausibleRange&)>&)
{
    if (svo2.base() < sao2.base())
        return std::nullopt;
    QString text = QCoreApplication::translate("Hint", "%1 is impossible: it must be below %2.")
                       .arg(named(svo2), named(sao2));
    if (svo2.base() > sao2.base())
        text += QCoreApplication::translate("Hint", " Are the two swapped?");
    return text;
}

} // namespace

const std::vector<CrossCheck>& CrossChecks()
{
    static const std::vector<CrossCheck> checks{
        {&plausible::kPaO2, &plausible::kFiO2, &oxygenBound},
        {&plausible::kMixedVenousSaturation, &plausible::kSaturation, &venousBelowArterial},
    };
    return checks;
}

namespace plausible {

namespace {
// The questions of the readings below as lupdate finds them; the hint looks them up as "Hint" texts.
[[maybe_unused]] constexpr const char* kReadingQuestions[] = {
    QT_TRANSLATE_NOOP("Hint", "Is it a fraction?"), QT_TRANSLATE_NOOP("Hint", "Is it in minutes?"),
    QT_TRANSLATE_NOOP("Hint", "Is it in litres?"),  QT_TRANSLATE_NOOP("Hint", "Is it in 10^9/l?"),
    QT_TRANSLATE_NOOP("Hint", "Is it a percent?"),
};

const AlternativeReading kFraction{u"Is it a fraction?", 100.0};
} // namespace

// Sources and reasoning for each range are on the pages of the forms that use them.
const PlausibleRange kWeight{.low = 0.3, .high = 500.0, .typical = 70.0, .impossibleAbove = 700.0};
const PlausibleRange kHeight{.low = 30.0, .high = 250.0, .typical = 170.0, .impossibleAbove = 272.0};
const PlausibleRange kAge{
    .low = 0.0, .high = 130.0, .typical = 50.0, .fixedUnit = u"years", .impossibleAbove = 130.0};
const PlausibleRange kAdultAge{.low = 18.0,
                               .high = 130.0,
                               .typical = 50.0,
                               .fixedUnit = u"years",
                               .adultEquation = true,
                               .impossibleAbove = 130.0};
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
// A blood gas is never given in cmH2O, though the pressure list offers it.
const PlausibleRange kPaO2{.low = 1.3, .high = 93.0, .typical = 12.0, .unusedUnits = {u"cmH20"}};
const PlausibleRange kPaCO2{.low = 0.7, .high = 27.0, .typical = 5.3, .unusedUnits = {u"cmH20"}};
const PlausibleRange kAltitude{-500.0, 9000.0, 300.0};
// Below room air only a hypoxic test gas (about 15 %, the fitness-to-fly test): rare but real, so
// implausible; less than that no patient breathes, and a fraction typed for a percent lands there.
const PlausibleRange kFiO2{.low = 21.0,
                           .high = 100.0,
                           .typical = 21.0,
                           .fixedUnit = u"%",
                           .alternatives = {kFraction},
                           .impossibleBelow = 15.0,
                           .impossibleAbove = 100.0};
const PlausibleRange kRespiratoryQuotient{0.6, 1.3, 0.8};
const PlausibleRange kQtInterval{0.2, 0.8, 0.4};
const PlausibleRange kRrInterval{0.24, 3.0, 0.85};
const PlausibleRange kHaematocrit{.low = 5.0,
                                  .high = 75.0,
                                  .typical = 40.0,
                                  .fixedUnit = u"%",
                                  .alternatives = {kFraction},
                                  .impossibleAbove = 100.0};
const PlausibleRange kHaemoglobin{1.0, 25.0, 14.0};
const PlausibleRange kSaturation{.low = 5.0,
                                 .high = 100.0,
                                 .typical = 90.0,
                                 .fixedUnit = u"%",
                                 .alternatives = {kFraction},
                                 .impossibleAbove = 100.0};
const PlausibleRange kMixedVenousSaturation{.low = 5.0,
                                            .high = 100.0,
                                            .typical = 70.0,
                                            .fixedUnit = u"%",
                                            .alternatives = {kFraction},
                                            .impossibleAbove = 100.0};
const PlausibleRange kOxygenUptake{30.0, 5000.0, 200.0};
const PlausibleRange kBodySurfaceArea{0.1, 3.5, 1.8, u"m2"};
const PlausibleRange kCollectionTime{0.25, 72.0, 24.0, u"hours", {{u"Is it in minutes?", 1.0 / 60.0}}};
const PlausibleRange kUrineVolume{10.0, 20000.0, 1500.0, u"ml", {{u"Is it in litres?", 1000.0}}};
const PlausibleRange kWhiteCellCount{50.0, 500000.0, 7000.0, u"c/mm3", {{u"Is it in 10^9/l?", 1000.0}}};
const PlausibleRange kDifferential{
    .low = 0.0, .high = 100.0, .typical = 50.0, .fixedUnit = u"%", .impossibleAbove = 100.0};
const PlausibleRange kEnergyFactor{0.5, 3.0, 1.2, u"", {{u"Is it a percent?", 0.01}}};
const PlausibleRange kCystatinC{0.3, 10.0, 1.0, u"mg/L"};
const PlausibleRange kHeartRate{20.0, 250.0, 75.0, u"/min"};
// Nephrotic syndrome reaches well over 10 000 mg/g.
const PlausibleRange kAlbuminCreatinineRatio{0.0, 30000.0, 10.0};
const PlausibleRange kUrineUrea{1.0, 1500.0, 300.0};
const PlausibleRange kRespiratoryRate{4.0, 80.0, 16.0, u"/min"};
// Arterial pressures of 40-300 and 10-200 mmHg; nobody uses cmH20 for them.
const PlausibleRange kSystolicPressure{.low = 5.3, .high = 40.0, .typical = 16.0, .unusedUnits = {u"cmH20"}};
const PlausibleRange kDiastolicPressure{.low = 1.3, .high = 26.7, .typical = 10.7, .unusedUnits = {u"cmH20"}};
// An eGFR is normalised to 1.73 m2: past about 200 it is a typing slip, not a kidney.
const PlausibleRange kEgfr{.low = 1.0, .high = 200.0, .typical = 60.0, .fixedUnit = u"ml/min/1.73m2"};
// A target sodium the correction aims at: inside what a patient can have.
const PlausibleRange kTargetSodium{.low = 125.0,
                                   .high = 150.0,
                                   .typical = 140.0,
                                   .fixedUnit = u"mmol/l",
                                   .impossibleBelow = 90.0,
                                   .impossibleAbove = 200.0};
// Potassium added to a litre of infusate: 40 mmol/l is the most a peripheral line takes.
const PlausibleRange kInfusatePotassium{0.0, 80.0, 20.0, u"mmol/l"};

} // namespace plausible

void RunCrossChecks(const std::function<std::optional<CheckedInput>(const PlausibleRange*)>& checked,
                    const std::function<std::optional<double>(const PlausibleRange&)>& other,
                    const std::function<void(const CrossCheck&, const QString&)>& failed)
{
    for (const CrossCheck& pair : CrossChecks()) {
        const std::optional<CheckedInput> first = checked(pair.checked);
        const std::optional<CheckedInput> second = first ? checked(pair.against) : std::nullopt;
        if (!first || !second)
            continue;
        if (const std::optional<QString> hint = pair.check(*first, *second, other))
            failed(pair, *hint);
    }
}
