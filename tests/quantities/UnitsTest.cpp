// Every named unit position points at the unit of that name in its record's list, so a reordered
// list or a mistyped enumerator fails here instead of converting a value by the wrong factor.
#include "quantities/Units.h"
#include "quantities/Result.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One row of the table: a factory for the record, the enumerator under test and the text expected
// at that place in the record's list. The row holds a factory rather than a record, so the table
// can mix result types.
struct NamedUnit {
    // Goes only into failure messages, where it tells apart rows whose unit text is the same, such
    // as "mg/dL" under albumin, bun and urea.
    const char* kind;
    // Erases the concrete type behind Result. The caller owns what a call returns.
    std::function<std::unique_ptr<Result>()> make;
    // Written in the table as an enumerator and not as a digit, so a changed enumerator value
    // reaches the comparison.
    int position;
    // Compared character for character, so letter case counts: "g/dL" for albumin but "g/dl" for
    // protein.
    const char* name;
};

// T cannot be deduced from an argument, so a row has to name it, as in make<TimeResult>(). T must
// derive from Result and have a default constructor.
template <class T> std::function<std::unique_ptr<Result>()> make()
{
    // The record is built when the test calls the lambda, not while the static table is
    // initialised. It is later deleted through a Result pointer, which requires a virtual
    // destructor there.
    return [] { return std::unique_ptr<Result>(new T); };
}

// Rows copy the list's own spelling, "inchs" and "cmH20" with a zero included, because a tidied
// spelling here would fail. One enumeration can serve two records: ureaOrNitrogen::mgDlNitrogen is
// "mg/dL BUN" in the plasma record and "mg/dL UUN" in the urine one, so it has a row for both. A
// new enumerator is checked once it has a row here.
const NamedUnit kUnits[] = {
    {"time", make<TimeResult>(), unit::time::hours, "Hours"},
    {"time", make<TimeResult>(), unit::time::years, "Years"},
    {"weight", make<WeightResult>(), unit::weight::kg, "kg"},
    {"weight", make<WeightResult>(), unit::weight::lb, "lb"},
    {"height", make<HeightResult>(), unit::height::cm, "cm"},
    {"height", make<HeightResult>(), unit::height::in, "inchs"},
    {"height", make<HeightResult>(), unit::height::feet, "feet"},
    {"height", make<HeightResult>(), unit::height::m, "m"},
    {"creatinine", make<PlasmaCreatinineResult>(), unit::creatinine::umolL, "umol/l"},
    {"creatinine", make<PlasmaCreatinineResult>(), unit::creatinine::mmolL, "mmol/l"},
    {"creatinine", make<PlasmaCreatinineResult>(), unit::creatinine::mgDl, "mg/dl"},
    {"creatinine", make<PlasmaCreatinineResult>(), unit::creatinine::mgL, "mg/l"},
    {"albumin", make<PlasmaAlbuminResult>(), unit::albumin::gL, "g/l"},
    {"albumin", make<PlasmaAlbuminResult>(), unit::albumin::gDl, "g/dL"},
    {"albumin", make<PlasmaAlbuminResult>(), unit::albumin::mgDl, "mg/dL"},
    {"albumin", make<PlasmaAlbuminResult>(), unit::albumin::ugDl, "ug/dL"},
    {"hemoglobin", make<PlasmaHemoglobineResult>(), unit::hemoglobin::gDl, "g/dL"},
    {"hemoglobin", make<PlasmaHemoglobineResult>(), unit::hemoglobin::gL, "g/L"},
    {"protein", make<PlasmaProteinResult>(), unit::protein::gL, "g/L"},
    {"protein", make<PlasmaProteinResult>(), unit::protein::gDl, "g/dl"},
    {"triglyceride", make<PlasmaTriglycerideResult>(), unit::triglyceride::mmolL, "mmol/l"},
    {"triglyceride", make<PlasmaTriglycerideResult>(), unit::triglyceride::mgDl, "mg/dl"},
    {"triglyceride", make<PlasmaTriglycerideResult>(), unit::triglyceride::gL, "g/l"},
    {"bun", make<PlasmaBunResult>(), unit::bun::mmolL, "mmol/l"},
    {"bun", make<PlasmaBunResult>(), unit::bun::mgDl, "mg/dL"},
    {"urea", make<PlasmaUreaResult>(), unit::urea::mmolL, "mmol/l"},
    {"urea", make<PlasmaUreaResult>(), unit::urea::mgDl, "mg/dL"},
    {"urea", make<PlasmaUreaResult>(), unit::urea::gL, "g/l"},
    {"glucose", make<PlasmaGlucoseResult>(), unit::glucose::mmolL, "mmol/l"},
    {"glucose", make<PlasmaGlucoseResult>(), unit::glucose::mgDl, "mg/dl"},
    {"calcium", make<PlasmaCalciumResult>(), unit::calcium::mmolL, "mmol/L"},
    {"calcium", make<PlasmaCalciumResult>(), unit::calcium::mgDl, "mg/dl"},
    {"calcium", make<PlasmaCalciumResult>(), unit::calcium::mgL, "mg/L"},
    {"pressure", make<PressureResult>(), unit::pressure::kPa, "kPa"},
    {"pressure", make<PressureResult>(), unit::pressure::mmHg, "mmHg"},
    {"pressure", make<PressureResult>(), unit::pressure::cmH2O, "cmH20"},
    {"altitude", make<AltitudeResult>(), unit::altitude::meters, "meters"},
    {"altitude", make<AltitudeResult>(), unit::altitude::feet, "feet"},
    {"energy", make<EnergyResult>(), unit::energy::kJ, "KiloJoules"},
    {"energy", make<EnergyResult>(), unit::energy::kcal, "KiloCalorie"},
    {"ecg", make<EcgIntervalResult>(), unit::ecg::s, "s"},
    {"ecg", make<EcgIntervalResult>(), unit::ecg::ms, "ms"},
    {"ecg", make<EcgIntervalResult>(), unit::ecg::box, "box"},
    {"plasma urea or BUN", make<PlasmaUreaOrBunResult>(), unit::ureaOrNitrogen::mgDlUrea, "mg/dL urea"},
    {"plasma urea or BUN", make<PlasmaUreaOrBunResult>(), unit::ureaOrNitrogen::gLUrea, "g/l urea"},
    {"plasma urea or BUN", make<PlasmaUreaOrBunResult>(), unit::ureaOrNitrogen::mgDlNitrogen, "mg/dL BUN"},
    {"urine urea or UUN", make<UrineUreaOrUunResult>(), unit::ureaOrNitrogen::mmolL, "mmol/l"},
    {"urine urea or UUN", make<UrineUreaOrUunResult>(), unit::ureaOrNitrogen::mgDlNitrogen, "mg/dL UUN"},
    {"urine albumin", make<UrineAlbuminResult>(), unit::urineAlbumin::mgL, "mg/L"},
    {"urine albumin", make<UrineAlbuminResult>(), unit::urineAlbumin::gL, "g/l"},
    {"urine albumin", make<UrineAlbuminResult>(), unit::urineAlbumin::mgDl, "mg/dL"},
    {"urine albumin", make<UrineAlbuminResult>(), unit::urineAlbumin::ugDl, "ug/dL"},
    {"ACR", make<AlbuminCreatinineRatioResult>(), unit::acr::mgG, "mg/g"},
    {"ACR", make<AlbuminCreatinineRatioResult>(), unit::acr::mgMmol, "mg/mmol"},
    {"GFR", make<GfrResult>(), unit::gfr::mlMin, "ml/min"},
    {"GFR", make<GfrResult>(), unit::gfr::mlMinPer172, "ml/min/1.72m2"},
};

TEST(NamedUnits, EachNameIsItsRecordsUnitAtThatPosition)
{
    for (const NamedUnit& u : kUnits) {
        // A fresh record for the row, released at the end of the pass, so no state carries over to
        // the next row.
        const std::unique_ptr<Result> record = u.make();
        // Must come before the indexing below: ASSERT leaves the test when the record has no such
        // unit, so the list is not read at a bad position. The rows after it are then not run.
        ASSERT_TRUE(record->hasUnit(u.position)) << u.kind << " " << u.name;
        // EXPECT goes on after a mismatch, so one run lists the wrong names of a reordered list
        // together.
        EXPECT_EQ(record->unitNames[static_cast<std::size_t>(u.position)], QString::fromLatin1(u.name))
            << u.kind << " position " << u.position;
    }
}

} // namespace
