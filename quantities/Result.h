// Quantity records: a value kept in its kind's base unit, the kind's unit names and factors, and
// the unit the user picked. Forms store typed numbers in the picked unit and read results back in
// the unit chosen for them; all arithmetic is single precision.
#pragma once

#include "platform/core/Archive.h"
#include "platform/core/RuntimeClass.h"
#include "platform/core/VariantTime.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

class BaseResult : public platform::CObject {
public:
    BaseResult() = default;
    const platform::RuntimeClass* GetRuntimeClass() const override;
    ~BaseResult() override = default;
    void Serialize(platform::Archive& ar) override;

    static const platform::RuntimeClass classBaseResult;

    QString kindName;
    std::int32_t auxNumber = 0; // kept and serialized, read by nobody
    std::int64_t auxTime = 0;
    QString auxText;
};

class Result : public BaseResult {
public:
    // A plain record: "Continuous Variable", no units; value, unit and factors for the user to set.
    Result();
    const platform::RuntimeClass* GetRuntimeClass() const override;
    ~Result() override = default;
    void Serialize(platform::Archive& ar) override;

    // Stores x typed in `unit`: value = x / factor[unit].
    virtual void SetValue(int unit, float x);
    // The value read in `unit`: factor[unit] * value.
    virtual float GetValue(int unit);
    // The stored value read as a number in `unit`, expressed in the base unit: value / factor[unit].
    virtual float ToBaseUnit(int unit);

    // Urea and urea nitrogen in mmol/l are the same molar amount, so both conversions keep the value.
    float UreaToBun() const { return value; }
    float BunToUrea() const { return value; }

    // Number of non-empty unit names (the entries of the form's unit list).
    int unitCount() const;
    // Whether `unit` is one of the record's units: 0, or below unitCount(). SetValue, GetValue and
    // ToBaseUnit give NaN for any other.
    bool hasUnit(int unit) const;

    static const platform::RuntimeClass classResult;

    float value = 0.0f;
    std::array<QString, 4> unitNames;
    std::int32_t selectedUnit = 0;
    std::array<float, 4> factors{1.0f, 1.0f, 1.0f, 1.0f};

protected:
    // Kind constructors: name, initial value and up to three further units with their factors.
    Result(const char* name, float initial, std::initializer_list<std::pair<const char*, float>> units);
};

class TimeResult : public Result {
public:
    // Dated now, in local time.
    TimeResult();
    const platform::RuntimeClass* GetRuntimeClass() const override;
    ~TimeResult() override = default;
    void Serialize(platform::Archive& ar) override;

    static const platform::RuntimeClass classTimeResult;

    platform::VariantDate date;
};

class ResultCategory : public BaseResult {
public:
    ResultCategory();
    const platform::RuntimeClass* GetRuntimeClass() const override;
    ~ResultCategory() override = default;
    void Serialize(platform::Archive& ar) override;

    static const platform::RuntimeClass classResultCategory;

    std::int32_t selectedChoice = 0;
    std::int32_t choiceCount = 4;
    QStringList choices;
};

// The continuous kinds. Their records report Result as their class.
struct WeightResult : Result {
    WeightResult();
};
struct HeightResult : Result {
    HeightResult();
};
struct PlasmaCreatinineResult : Result {
    PlasmaCreatinineResult();
};
struct PlasmaAlbuminResult : Result {
    PlasmaAlbuminResult();
};
struct PlasmaHemoglobineResult : Result {
    PlasmaHemoglobineResult();
};
struct PlasmaProteinResult : Result {
    PlasmaProteinResult();
};
struct PlasmaTriglycerideResult : Result {
    PlasmaTriglycerideResult();
};
struct PlasmaBunResult : Result {
    PlasmaBunResult();
};
struct PlasmaUreaResult : Result {
    PlasmaUreaResult();
};
struct PlasmaGlucoseResult : Result {
    PlasmaGlucoseResult();
};
struct PlasmaCalciumResult : Result {
    PlasmaCalciumResult();
};
struct PlasmaSodiumResult : Result {
    PlasmaSodiumResult();
};
struct PressureResult : Result {
    PressureResult();
};
struct AltitudeResult : Result {
    AltitudeResult();
};
struct EnergyResult : Result {
    EnergyResult();
};
struct EcgIntervalResult : Result {
    EcgIntervalResult();
};
// Kinds of the newer calculators.
struct CystatinCResult : Result {
    CystatinCResult();
};
struct HeartRateResult : Result {
    HeartRateResult();
};
// Urea or its nitrogen in mmol/l (the same molar amount), in mg/dL or g/l of urea, or in mg/dL of
// urea nitrogen: "mg/dL" alone would not say which of the two a laboratory reported.
struct PlasmaUreaOrBunResult : Result {
    PlasmaUreaOrBunResult();
};
struct UrineUreaOrUunResult : Result {
    UrineUreaOrUunResult();
};
// Albumin in urine, kept in g/l like plasma albumin; mg/L, what most laboratories report, comes first.
struct UrineAlbuminResult : Result {
    UrineAlbuminResult();
};
struct AlbuminCreatinineRatioResult : Result {
    AlbuminCreatinineRatioResult();
};

struct GfrResult : Result {
    GfrResult();
    // Makes unit 1 read the clearance normalised to 1.72 m2 for a patient of `s` m2.
    void SetBodySurfaceArea(float s);
    float bodySurfaceArea = 1.72f;
};
