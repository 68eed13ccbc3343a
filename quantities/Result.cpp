#include "quantities/Result.h"

#include <limits>
#include <utility>
#include <vector>

using platform::Archive;
using platform::CObject;
using platform::RuntimeClass;
using platform::RuntimeClassRegistration;

namespace {
template <class T> CObject* make()
{
    return new T;
}
} // namespace

// All four are registered with CObject as their base, so a Result is not "kind of" BaseResult.
const RuntimeClass BaseResult::classBaseResult{"BaseResult", 1, &CObject::classCObject, &make<BaseResult>};
const RuntimeClass Result::classResult{"Result", 1, &CObject::classCObject, &make<Result>};
const RuntimeClass TimeResult::classTimeResult{"TimeResult", 1, &CObject::classCObject, &make<TimeResult>};
const RuntimeClass ResultCategory::classResultCategory{"ResultCategory", 1, &CObject::classCObject,
                                                       &make<ResultCategory>};

namespace {
const RuntimeClassRegistration registerBase(&BaseResult::classBaseResult);
const RuntimeClassRegistration registerResult(&Result::classResult);
const RuntimeClassRegistration registerTime(&TimeResult::classTimeResult);
const RuntimeClassRegistration registerCategory(&ResultCategory::classResultCategory);
} // namespace

const RuntimeClass* BaseResult::GetRuntimeClass() const
{
    return &classBaseResult;
}

void BaseResult::Serialize(Archive& ar)
{
    ar.ioTime(auxTime);
    ar.io(auxText);
    ar.io(kindName);
    ar.io(auxNumber);
}

Result::Result()
{
    kindName = QStringLiteral("Continuous Variable");
}

namespace {

// A kind's name or a unit's, made once per thread and shared: a table makes records for every row.
// The text is compared too, so a name that is no literal is never mistaken for another.
QString sharedName(const char* text)
{
    thread_local std::vector<std::pair<const char*, QString>> made;
    for (const auto& [key, name] : made)
        if (key == text && name == QLatin1String(text))
            return name;
    if (made.size() >= 512)
        return QString::fromLatin1(text);
    made.emplace_back(text, QString::fromLatin1(text));
    return made.back().second;
}

} // namespace

Result::Result(const char* name, float initial, std::initializer_list<std::pair<const char*, float>> units)
{
    kindName = sharedName(name);
    value = initial;
    selectedUnit = 0;
    int i = 0;
    for (const auto& [unitName, factor] : units) {
        unitNames[i] = sharedName(unitName);
        factors[i] = factor;
        ++i;
    }
}

const RuntimeClass* Result::GetRuntimeClass() const
{
    return &classResult;
}

void Result::Serialize(Archive& ar)
{
    BaseResult::Serialize(ar);
    ar.io(value);
    ar.io(selectedUnit);
}

bool Result::hasUnit(int unit) const
{
    // Unit 0 is the base unit, also of a record without unit names.
    return unit == 0 || (unit > 0 && unit < unitCount());
}

// A unit the record does not have gives no number rather than a wrong one: NaN shows "N/A".
void Result::SetValue(int unit, float x)
{
    value = hasUnit(unit) ? x / factors[std::size_t(unit)] : std::numeric_limits<float>::quiet_NaN();
}

float Result::GetValue(int unit)
{
    return hasUnit(unit) ? factors[std::size_t(unit)] * value : std::numeric_limits<float>::quiet_NaN();
}

float Result::ToBaseUnit(int unit)
{
    return hasUnit(unit) ? value / factors[std::size_t(unit)] : std::numeric_limits<float>::quiet_NaN();
}

int Result::unitCount() const
{
    int n = 0;
    for (const QString& name : unitNames)
        if (!name.isEmpty())
            ++n;
    return n;
}

// "Days" is 24 hours, the other time units are one unit's worth of hours inverted.
TimeResult::TimeResult()
    : Result(
          "Time", 0.0f,
          {{"Hours", 1.0f}, {"Days", 0.0416666679f}, {"Months", 0.00136892544f}, {"Years", 0.000114077113f}})
    , date(platform::VariantDate::currentLocal())
{
}

const RuntimeClass* TimeResult::GetRuntimeClass() const
{
    return &classTimeResult;
}

void TimeResult::Serialize(Archive& ar)
{
    BaseResult::Serialize(ar);
    ar.io(date.status);
    ar.io(date.days);
}

ResultCategory::ResultCategory()
    : choices(4)
{
}

const RuntimeClass* ResultCategory::GetRuntimeClass() const
{
    return &classResultCategory;
}

void ResultCategory::Serialize(Archive& ar)
{
    BaseResult::Serialize(ar);
    ar.io(choices);
    ar.io(selectedChoice);
    ar.io(choiceCount);
}

WeightResult::WeightResult()
    : Result("Weight", 0.0f, {{"kg", 1.0f}, {"lb", 2.2046f}})
{
}

// Exact: 2.54 cm to the inch, 30.48 cm to the foot. Metres come last, so that a saved unit index keeps
// its meaning.
HeightResult::HeightResult()
    : Result("Height", 0.0f,
             {{"cm", 1.0f}, {"inchs", float(1.0 / 2.54)}, {"feet", float(1.0 / 30.48)}, {"m", 0.01f}})
{
}

PlasmaCreatinineResult::PlasmaCreatinineResult()
    : Result("Plasma Creatinine", 0.0f,
             {{"umol/l", 1.0f}, {"mmol/l", 0.001f}, {"mg/dl", 0.0113122175f}, {"mg/l", 0.113122173f}})
{
}

PlasmaAlbuminResult::PlasmaAlbuminResult()
    : Result("Plasma Albumin", 0.0f, {{"g/l", 1.0f}, {"g/dL", 0.1f}, {"mg/dL", 100.0f}, {"ug/dL", 100000.0f}})
{
}

PlasmaHemoglobineResult::PlasmaHemoglobineResult()
    : Result("Plasma Hemoglobine", 0.0f, {{"g/dL", 1.0f}, {"g/L", 10.0f}})
{
}

PlasmaProteinResult::PlasmaProteinResult()
    : Result("Plasma Protein", 0.0f, {{"g/L", 1.0f}, {"g/dl", 0.1f}})
{
}

PlasmaTriglycerideResult::PlasmaTriglycerideResult()
    : Result("Plasma Triglyceride", 0.0f, {{"mmol/l", 1.0f}, {"mg/dl", 88.495575f}, {"g/l", 0.88f}})
{
}

PlasmaBunResult::PlasmaBunResult()
    : Result("Plasma BUN", 6.0f, {{"mmol/l", 1.0f}, {"mg/dL", 2.80112f}})
{
}

// Urea is 60.06 g/mol: 1 mmol/l is 6.006 mg/dL or 0.06006 g/l.
PlasmaUreaResult::PlasmaUreaResult()
    : Result("Plasma Urea", 0.0f, {{"mmol/l", 1.0f}, {"mg/dL", 6.006f}, {"g/l", 0.06006f}})
{
}

PlasmaGlucoseResult::PlasmaGlucoseResult()
    : Result("Plasma Glucose", 0.0f, {{"mmol/l", 1.0f}, {"mg/dl", 18.016f}}) // 180.16 g/mol
{
}

PlasmaCalciumResult::PlasmaCalciumResult()
    : Result("Plasma Calcium", 40.0f, {{"mmol/L", 1.0f}, {"mg/dl", 4.0f}, {"mg/L", 40.0f}})
{
}

PlasmaSodiumResult::PlasmaSodiumResult()
    : Result("Plasma Sodium", 40.0f, {{"mmol/L", 1.0f}})
{
}

PressureResult::PressureResult()
    : Result("Pressure", 0.0f, {{"kPa", 1.0f}, {"mmHg", 7.501f}, {"cmH20", 10.197f}})
{
}

AltitudeResult::AltitudeResult()
    : Result("Altitude", 0.0f, {{"meters", 1.0f}, {"feet", 3.281f}})
{
}

EnergyResult::EnergyResult()
    : Result("Energy", 0.0f, {{"KiloJoules", 1.0f}, {"KiloCalorie", 0.23889f}})
{
}

EcgIntervalResult::EcgIntervalResult()
    : Result("ECG Interval", 0.0f, {{"s", 1.0f}, {"ms", 1000.0f}, {"box", 25.0f}})
{
}

CystatinCResult::CystatinCResult()
    : Result("Cystatin C", 0.0f, {{"mg/L", 1.0f}})
{
}

HeartRateResult::HeartRateResult()
    : Result("Heart Rate", 0.0f, {{"/min", 1.0f}})
{
}

// Creatinine is 113.12 g/mol: 1 g of it is 8.84 mmol, so 1 mg/g is 1/8.84 mg/mmol.
// Urea nitrogen is 28.014 g/mol: 1 mmol/l is 2.80 mg/dL of nitrogen, 6.006 mg/dL of urea.
PlasmaUreaOrBunResult::PlasmaUreaOrBunResult()
    : Result("Plasma Urea", 0.0f,
             {{"mmol/l", 1.0f}, {"mg/dL urea", 6.006f}, {"g/l urea", 0.06006f}, {"mg/dL BUN", 2.80112f}})
{
}

UrineUreaOrUunResult::UrineUreaOrUunResult()
    : Result("Urine Urea", 0.0f,
             {{"mmol/l", 1.0f}, {"mg/dL urea", 6.006f}, {"g/l urea", 0.06006f}, {"mg/dL UUN", 2.80112f}})
{
}

UrineAlbuminResult::UrineAlbuminResult()
    : Result("Urine Albumin", 0.0f,
             {{"mg/L", 1000.0f}, {"g/l", 1.0f}, {"mg/dL", 100.0f}, {"ug/dL", 100000.0f}})
{
}

AlbuminCreatinineRatioResult::AlbuminCreatinineRatioResult()
    : Result("Albumin/Creatinine Ratio", 0.0f, {{"mg/g", 1.0f}, {"mg/mmol", 0.113122173f}})
{
}

GfrResult::GfrResult()
    : Result("Glomerular Filtration Rate", 0.0f, {{"ml/min", 1.0f}, {"ml/min/1.72m2", 1.0f}})
{
}

void GfrResult::SetBodySurfaceArea(float s)
{
    bodySurfaceArea = s;
    factors[1] = static_cast<float>(1.72 / static_cast<double>(s));
}
