// Plausible ranges of the values a form reads, as data: what a living patient (or a sample from one)
// can show, not the reference range. Two tiers: a value outside its range gets a soft hint that names
// the likely unit slip and keeps its result; a value no patient can have (a negative weight, a
// saturation over 100 %) is impossible and gives no result. Checks between two inputs (a PaO2 the
// FiO2 cannot give) are data beside the ranges.
#pragma once

#include <QString>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// One way of reading a box that has no unit list for it: a fraction typed where a percent is
// asked, a count in 10^9/l typed where cells/mm3 are asked. `factor`: how many of the box's unit
// one typed unit of this reading is (a fraction: 100 %).
struct AlternativeReading {
    const char16_t* question; // "Is it a fraction?"
    double factor;
};

struct PlausibleRange {
    double low;     // in the base unit, inclusive
    double high;    // in the base unit, inclusive
    double typical; // a usual value, in the base unit, to choose the likeliest unit slip
    // The unit shown for a box without a unit list ("mmol/l", "%"); empty for a box whose unit list
    // names it.
    const char16_t* fixedUnit = u"";
    std::vector<AlternativeReading> alternatives{};
    // Ages below `low` are plausible people but outside the adult equation: said so, not "low".
    bool adultEquation = false;
    // Past these no patient is, in the base unit: impossible, not implausible. A negative value is
    // impossible whenever `low` is not negative.
    double impossibleBelow = -std::numeric_limits<double>::infinity();
    double impossibleAbove = std::numeric_limits<double>::infinity();
    // Units of the box's list that nobody uses for this value ("cmH20" for a blood gas): never
    // offered as the likely slip.
    std::vector<const char16_t*> unusedUnits{};
};

// A unit of the box as its unit list offers it: the name shown and the factor of the quantity
// record (units per base unit; value in unit = factor x base value).
struct UnitOption {
    QString name;
    double factor = 1.0;
};

enum class ValueVerdict {
    Impossible,        // no patient has it: no result
    Implausible,       // outside what a patient usually has: the result shows, its category does not
    OutsidePopulation, // a real patient, but not one the equation was made for (a child)
};

struct ValueHint {
    ValueVerdict verdict;
    QString text;
};

// The hint for a value outside its range, or nothing when it is plausible. `typed` is the box's text
// as the user typed it (quoted back in the hint), `value` the number read from it in
// units[unit]; `units` holds the box's unit list, or the one fixed unit.
std::optional<ValueHint> CheckValue(const PlausibleRange& range, const QString& label, const QString& typed,
                                    double value, const std::vector<UnitOption>& units, int unit);
// The text of CheckValue's hint, whatever its tier.
std::optional<QString> ImplausibleHint(const PlausibleRange& range, const QString& label,
                                       const QString& typed, double value,
                                       const std::vector<UnitOption>& units, int unit);

// One input as a check between two inputs sees it.
struct CheckedInput {
    const PlausibleRange* range = nullptr;
    QString label;
    QString typed;
    double value = 0.0; // in units[unit]
    std::vector<UnitOption> units;
    int unit = 0;
    double base() const;
};

// A pair of inputs that cannot be together. A form that has an input of each range gets the check; the
// hint is about the first input (kind impossible: no result). `other` gives the base value of any
// other kind typed on the form (the altitude of the A-a gradient), or nothing.
struct CrossCheck {
    const PlausibleRange* checked;
    const PlausibleRange* against;
    std::optional<QString> (*check)(const CheckedInput& checked, const CheckedInput& against,
                                    const std::function<std::optional<double>(const PlausibleRange&)>& other);
};
const std::vector<CrossCheck>& CrossChecks();
// Makes each check whose two inputs `checked` gives (nothing: not checked), in order, and calls
// `failed` with the hint of each that fails before the next is looked at.
void RunCrossChecks(const std::function<std::optional<CheckedInput>(const PlausibleRange*)>& checked,
                    const std::function<std::optional<double>(const PlausibleRange&)>& other,
                    const std::function<void(const CrossCheck&, const QString&)>& failed);

// The range of one unit: base range x factor.
struct UnitRange {
    double low;
    double high;
};
UnitRange RangeInUnit(const PlausibleRange& range, double factor);

// The ranges, one per kind of input. Base units are those of the quantity records.
namespace plausible {
extern const PlausibleRange kWeight;          // kg
extern const PlausibleRange kHeight;          // cm
extern const PlausibleRange kAge;             // years
extern const PlausibleRange kAdultAge;        // years, 18 and over
extern const PlausibleRange kSerumCreatinine; // umol/l
extern const PlausibleRange kUrineCreatinine; // umol/l
extern const PlausibleRange kSerumSodium;     // mmol/l
extern const PlausibleRange kUrineSodium;     // mmol/l
extern const PlausibleRange kUrinePotassium;  // mmol/l
extern const PlausibleRange kUrineChloride;   // mmol/l
extern const PlausibleRange kSerumChloride;   // mmol/l
extern const PlausibleRange kBicarbonate;     // mmol/l
extern const PlausibleRange kGlucose;         // mmol/l
extern const PlausibleRange kTriglyceride;    // mmol/l
extern const PlausibleRange kTotalProtein;    // g/l
extern const PlausibleRange kSerumAlbumin;    // g/l
extern const PlausibleRange kUrineAlbumin;    // g/l
extern const PlausibleRange kCalcium;         // mmol/l
extern const PlausibleRange kUreaNitrogen;    // mmol/l (blood urea nitrogen or urea: the same molar amount)
extern const PlausibleRange kOsmolality;      // mosm/kg
extern const PlausibleRange kPaO2;            // kPa
extern const PlausibleRange kPaCO2;           // kPa
extern const PlausibleRange kAltitude;        // m
extern const PlausibleRange kFiO2;            // %
extern const PlausibleRange kRespiratoryQuotient;
extern const PlausibleRange kQtInterval;            // s
extern const PlausibleRange kRrInterval;            // s
extern const PlausibleRange kHaematocrit;           // %
extern const PlausibleRange kHaemoglobin;           // g/dl
extern const PlausibleRange kSaturation;            // %, arterial (or any saturation)
extern const PlausibleRange kMixedVenousSaturation; // %, checked against the arterial one
extern const PlausibleRange kOxygenUptake;          // ml/min, or ml/min/m2 as the form's list says
extern const PlausibleRange kBodySurfaceArea;       // m2
extern const PlausibleRange kCollectionTime;        // hours
extern const PlausibleRange kUrineVolume;           // ml
extern const PlausibleRange kWhiteCellCount;        // cells/mm3
extern const PlausibleRange kDifferential;          // % of the white cells
extern const PlausibleRange kEnergyFactor;          // x basal energy expenditure
// Kinds of the newer calculators.
extern const PlausibleRange kCystatinC;              // mg/L
extern const PlausibleRange kHeartRate;              // /min
extern const PlausibleRange kAlbuminCreatinineRatio; // mg/g
extern const PlausibleRange kUrineUrea;              // mmol/l
extern const PlausibleRange kRespiratoryRate;        // /min
extern const PlausibleRange kSystolicPressure;       // kPa
extern const PlausibleRange kDiastolicPressure;      // kPa
extern const PlausibleRange kEgfr;                   // ml/min/1.73 m2
extern const PlausibleRange kTargetSodium;           // mmol/l
extern const PlausibleRange kInfusatePotassium;      // mmol/l added to an infusate
} // namespace plausible
