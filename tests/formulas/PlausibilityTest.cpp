// Plausible ranges: every kind in every unit of its list flags a value past either end, values at
// the ends pass, and the hint names the likely unit slip.
#include "formulas/Plausibility.h"
#include "quantities/Result.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<UnitOption> unitsOf(const Result& record)
{
    std::vector<UnitOption> units;
    for (int i = 0; i < record.unitCount(); ++i)
        units.push_back({record.unitNames[std::size_t(i)], double(record.factors[std::size_t(i)])});
    return units;
}

std::vector<UnitOption> fixedUnit(const PlausibleRange& range)
{
    return {{QString::fromUtf16(range.fixedUnit), 1.0}};
}

struct Kind {
    const char* name;
    const PlausibleRange* range;
    std::vector<UnitOption> units;
};

std::ostream& operator<<(std::ostream& os, const Kind& k)
{
    return os << k.name;
}

std::vector<Kind> kinds()
{
    using namespace plausible;
    return {
        {"weight", &kWeight, unitsOf(WeightResult())},
        {"height", &kHeight, unitsOf(HeightResult())},
        {"age", &kAge, fixedUnit(kAge)},
        {"adult age", &kAdultAge, fixedUnit(kAdultAge)},
        {"serum creatinine", &kSerumCreatinine, unitsOf(PlasmaCreatinineResult())},
        {"urine creatinine", &kUrineCreatinine, unitsOf(PlasmaCreatinineResult())},
        {"serum sodium", &kSerumSodium, fixedUnit(kSerumSodium)},
        {"urine sodium", &kUrineSodium, fixedUnit(kUrineSodium)},
        {"urine potassium", &kUrinePotassium, fixedUnit(kUrinePotassium)},
        {"urine chloride", &kUrineChloride, fixedUnit(kUrineChloride)},
        {"serum chloride", &kSerumChloride, fixedUnit(kSerumChloride)},
        {"bicarbonate", &kBicarbonate, fixedUnit(kBicarbonate)},
        {"glucose", &kGlucose, unitsOf(PlasmaGlucoseResult())},
        {"triglyceride", &kTriglyceride, unitsOf(PlasmaTriglycerideResult())},
        {"total protein", &kTotalProtein, unitsOf(PlasmaProteinResult())},
        {"serum albumin", &kSerumAlbumin, unitsOf(PlasmaAlbuminResult())},
        {"urine albumin", &kUrineAlbumin, unitsOf(PlasmaAlbuminResult())},
        {"calcium", &kCalcium, unitsOf(PlasmaCalciumResult())},
        {"blood urea nitrogen", &kUreaNitrogen, unitsOf(PlasmaBunResult())},
        {"urea", &kUreaNitrogen, unitsOf(PlasmaUreaResult())},
        {"osmolality", &kOsmolality, fixedUnit(kOsmolality)},
        {"PaO2", &kPaO2, unitsOf(PressureResult())},
        {"PaCO2", &kPaCO2, unitsOf(PressureResult())},
        {"altitude", &kAltitude, unitsOf(AltitudeResult())},
        {"FiO2", &kFiO2, fixedUnit(kFiO2)},
        {"RQ", &kRespiratoryQuotient, fixedUnit(kRespiratoryQuotient)},
        {"QT", &kQtInterval, unitsOf(EcgIntervalResult())},
        {"RR", &kRrInterval, unitsOf(EcgIntervalResult())},
        {"haematocrit", &kHaematocrit, fixedUnit(kHaematocrit)},
        {"haemoglobin", &kHaemoglobin, unitsOf(PlasmaHemoglobineResult())},
        {"saturation", &kSaturation, fixedUnit(kSaturation)},
        {"mixed venous saturation", &kMixedVenousSaturation, fixedUnit(kMixedVenousSaturation)},
        {"oxygen uptake",
         &kOxygenUptake,
         {{QStringLiteral("mL/min"), 1.0}, {QStringLiteral("mL/min/m2"), 1.0}}},
        {"body surface area", &kBodySurfaceArea, fixedUnit(kBodySurfaceArea)},
        {"collection time", &kCollectionTime, fixedUnit(kCollectionTime)},
        {"urine volume", &kUrineVolume, fixedUnit(kUrineVolume)},
        {"white cell count", &kWhiteCellCount, fixedUnit(kWhiteCellCount)},
        {"differential", &kDifferential, fixedUnit(kDifferential)},
        {"energy factor", &kEnergyFactor, fixedUnit(kEnergyFactor)},
        {"cystatin C", &kCystatinC, fixedUnit(kCystatinC)},
        {"heart rate", &kHeartRate, fixedUnit(kHeartRate)},
        {"albumin/creatinine ratio", &kAlbuminCreatinineRatio, {{QStringLiteral("mg/g"), 1.0}}},
    };
}

class EveryKindAndUnit : public ::testing::TestWithParam<Kind> {};

TEST_P(EveryKindAndUnit, FlagsBothEndsAndPassesTheEnds)
{
    const Kind& kind = GetParam();
    const PlausibleRange& range = *kind.range;
    for (int u = 0; u < int(kind.units.size()); ++u) {
        SCOPED_TRACE(kind.units[std::size_t(u)].name.toStdString());
        const UnitRange r = RangeInUnit(range, kind.units[std::size_t(u)].factor);
        // The ends themselves, read back as a form reads them (single precision).
        for (const double end : {r.low, r.high, range.typical * kind.units[std::size_t(u)].factor})
            EXPECT_FALSE(ImplausibleHint(range, QStringLiteral("X"), QString::number(end), double(float(end)),
                                         kind.units, u))
                << end;
        const double over = r.high > 0 ? r.high * 1.01 : r.high + 1;
        const std::optional<QString> high =
            ImplausibleHint(range, QStringLiteral("X"), QStringLiteral("h"), over, kind.units, u);
        ASSERT_TRUE(high);
        EXPECT_TRUE(high->contains(QStringLiteral("implausibly high")) ||
                    high->contains(QStringLiteral("is impossible: above")))
            << high->toStdString();

        const double under = r.low > 0 ? r.low * 0.99 : r.low - 1;
        const std::optional<QString> low =
            ImplausibleHint(range, QStringLiteral("X"), QStringLiteral("l"), under, kind.units, u);
        ASSERT_TRUE(low);
        const bool said = low->contains(QStringLiteral("implausibly low")) ||
                          low->contains(QStringLiteral("cannot be negative")) ||
                          low->contains(QStringLiteral("is impossible: below")) ||
                          low->contains(QStringLiteral("for adults"));
        EXPECT_TRUE(said) << low->toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, EveryKindAndUnit, ::testing::ValuesIn(kinds()),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

struct Slip {
    const char* label;
    const PlausibleRange* range;
    std::function<std::vector<UnitOption>()> units;
    int unit;
    const char* typed;
    double value;
    const char16_t* hint; // nullptr: plausible
};

std::ostream& operator<<(std::ostream& os, const Slip& s)
{
    return os << s.label << " " << s.typed;
}

const auto creatinine = [] { return unitsOf(PlasmaCreatinineResult()); };
const auto weight = [] { return unitsOf(WeightResult()); };
const auto height = [] { return unitsOf(HeightResult()); };
const auto ecg = [] { return unitsOf(EcgIntervalResult()); };
const auto calcium = [] { return unitsOf(PlasmaCalciumResult()); };
const auto haemoglobin = [] { return unitsOf(PlasmaHemoglobineResult()); };
const auto glucose = [] { return unitsOf(PlasmaGlucoseResult()); };
const auto pressure = [] { return unitsOf(PressureResult()); };
const auto altitude = [] { return unitsOf(AltitudeResult()); };
template <const PlausibleRange& R> std::vector<UnitOption> fixed()
{
    return fixedUnit(R);
}

using namespace plausible;

const Slip kSlips[] = {
    {"Creatinine", &kSerumCreatinine, creatinine, 0, "0.9", 0.9,
     u"Creatinine 0.9 umol/l is implausibly low. Is the unit mg/dl?"},
    {"Creatinine", &kSerumCreatinine, creatinine, 2, "90", 90.0,
     u"Creatinine 90 mg/dl is implausibly high. Is the unit umol/l?"},
    {"Creatinine", &kSerumCreatinine, creatinine, 0, "10", 10.0, nullptr},
    {"Creatinine", &kSerumCreatinine, creatinine, 0, "3000", 3000.0, nullptr},
    {"Weight", &kWeight, weight, 0, "-70", -70.0, u"Weight -70 kg cannot be negative."},
    {"Weight", &kWeight, weight, 0, "700", 700.0, u"Weight 700 kg is implausibly high. Is the unit lb?"},
    {"Height", &kHeight, height, 1, "175", 175.0,
     u"Height 175 inchs is impossible: above 107.1 inchs. Is the unit cm?"},
    {"Height", &kHeight, height, 0, "1.75", 1.75f, u"Height 1.75 cm is implausibly low. Is the unit m?"},
    {"Height", &kHeight, height, 0, "260", 260.0, u"Height 260 cm is implausibly high."},
    {"Height", &kHeight, height, 0, "272", 272.0, u"Height 272 cm is implausibly high."},
    {"Height", &kHeight, height, 0, "273", 273.0, u"Height 273 cm is impossible: above 272 cm."},
    {"Weight", &kWeight, weight, 0, "800", 800.0,
     u"Weight 800 kg is impossible: above 700 kg. Is the unit lb?"},
    {"Saturation", &kSaturation, fixed<kSaturation>, 0, "120", 120.0,
     u"Saturation 120 % is impossible: above 100 %."},
    {"Haematocrit", &kHaematocrit, fixed<kHaematocrit>, 0, "101", 101.0,
     u"Haematocrit 101 % is impossible: above 100 %."},
    {"FiO2", &kFiO2, fixed<kFiO2>, 0, "0.4", 0.4f, u"FiO2 0.4 % is impossible: below 15 %. 0.4 means 40 %?"},
    {"FiO2", &kFiO2, fixed<kFiO2>, 0, "14", 14.0, u"FiO2 14 % is impossible: below 15 %."},
    {"FiO2", &kFiO2, fixed<kFiO2>, 0, "15", 15.0, u"FiO2 15 % is implausibly low."},
    {"FiO2", &kFiO2, fixed<kFiO2>, 0, "21", 21.0, nullptr},
    // Nobody gives a blood gas in cmH2O: never the slip offered.
    {"PaO2", &kPaO2, pressure, 0, "200", 200.0, u"PaO2 200 kPa is implausibly high. Is the unit mmHg?"},
    {"ACR", &kAlbuminCreatinineRatio,
     [] {
         return std::vector<UnitOption>{{QStringLiteral("mg/g"), 1.0}};
     },
     0, "30000", 30000.0, nullptr},
    {"Height", &kHeight, height, 0, "5.75", 5.75f, u"Height 5.75 cm is implausibly low. Is the unit feet?"},
    {"Height", &kHeight, height, 2, "69", 69.0,
     u"Height 69 feet is impossible: above 8.924 feet. Is the unit inchs?"},
    {"Sodium", &kSerumSodium, fixed<kSerumSodium>, 0, "14", 14.0, u"Sodium 14 mmol/l is implausibly low."},
    {"Age", &kAdultAge, fixed<kAdultAge>, 0, "12", 12.0,
     u"Age 12 years: the equation is for adults: see the page for children."},
    {"Age", &kAdultAge, fixed<kAdultAge>, 0, "140", 140.0, u"Age 140 years is impossible: above 130 years."},
    {"Age", &kAge, fixed<kAge>, 0, "12", 12.0, nullptr},
    {"FiO2", &kFiO2, fixed<kFiO2>, 0, "0.21", 0.21f,
     u"FiO2 0.21 % is impossible: below 15 %. 0.21 means 21 %?"},
    {"SaO2", &kSaturation, fixed<kSaturation>, 0, "0.98", 0.98f,
     u"SaO2 0.98 % is implausibly low. Is it a fraction? That would be 98 %."},
    {"Total WBC", &kWhiteCellCount, fixed<kWhiteCellCount>, 0, "7.2", 7.2f,
     u"Total WBC 7.2 c/mm3 is implausibly low. Is it in 10^9/l? That would be 7200 c/mm3."},
    {"Time", &kCollectionTime, fixed<kCollectionTime>, 0, "1440", 1440.0,
     u"Time 1440 hours is implausibly high. Is it in minutes? That would be 24 hours."},
    {"Urine volume", &kUrineVolume, fixed<kUrineVolume>, 0, "1.44", 1.44f,
     u"Urine volume 1.44 ml is implausibly low. Is it in litres? That would be 1440 ml."},
    {"Correction", &kEnergyFactor, fixed<kEnergyFactor>, 0, "120", 120.0,
     u"Correction 120 is implausibly high. Is it a percent? That would be 1.2."},
    {"QT", &kQtInterval, ecg, 0, "400", 400.0, u"QT 400 s is implausibly high. Is the unit ms?"},
    {"QT", &kQtInterval, ecg, 1, "10", 10.0, u"QT 10 ms is implausibly low. Is the unit box?"},
    {"Calcium", &kCalcium, calcium, 0, "9.6", 9.6f,
     u"Calcium 9.6 mmol/L is implausibly high. Is the unit mg/dl?"},
    {"Hb", &kHaemoglobin, haemoglobin, 0, "140", 140.0, u"Hb 140 g/dL is implausibly high. Is the unit g/L?"},
    {"Glucose", &kGlucose, glucose, 0, "540", 540.0,
     u"Glucose 540 mmol/l is implausibly high. Is the unit mg/dl?"},
    {"PaO2", &kPaO2, pressure, 1, "9", 9.0, u"PaO2 9 mmHg is implausibly low. Is the unit kPa?"},
    {"Altitude", &kAltitude, altitude, 0, "-430", -430.0, nullptr},
    {"Altitude", &kAltitude, altitude, 0, "29000", 29000.0,
     u"Altitude 29000 meters is implausibly high. Is the unit feet?"},
    // Typed text is quoted back as typed, blanks trimmed.
    {"Weight", &kWeight, weight, 0, " 700 ", 700.0, u"Weight 700 kg is implausibly high. Is the unit lb?"},
};

class UnitSlips : public ::testing::TestWithParam<Slip> {};

TEST_P(UnitSlips, HintNamesTheSlip)
{
    const Slip& s = GetParam();
    const std::optional<QString> hint = ImplausibleHint(
        *s.range, QString::fromLatin1(s.label), QString::fromLatin1(s.typed), s.value, s.units(), s.unit);
    if (!s.hint)
        EXPECT_FALSE(hint) << hint->toStdString();
    else
        EXPECT_EQ(hint, QString::fromUtf16(s.hint));
}

INSTANTIATE_TEST_SUITE_P(Hints, UnitSlips, ::testing::ValuesIn(kSlips));

struct VerdictRow {
    const PlausibleRange* range;
    double value;
    ValueVerdict verdict;
};

// Impossible values give no result; implausible ones and children in an adult equation keep it.
TEST(Plausibility, TheTierOfEachHint)
{
    const VerdictRow rows[] = {
        {&kWeight, -70.0, ValueVerdict::Impossible},
        {&kWeight, 600.0, ValueVerdict::Implausible},
        {&kWeight, 701.0, ValueVerdict::Impossible},
        {&kAge, 131.0, ValueVerdict::Impossible},
        {&kAdultAge, 12.0, ValueVerdict::OutsidePopulation},
        {&kFiO2, 0.4, ValueVerdict::Impossible},
        {&kSerumSodium, 14.0, ValueVerdict::Implausible},
        {&kUrineVolume, -1.0, ValueVerdict::Impossible},
        {&kCollectionTime, -24.0, ValueVerdict::Impossible},
        {&kSerumCreatinine, -80.0, ValueVerdict::Impossible},
    };
    for (const VerdictRow& row : rows) {
        const std::vector<UnitOption> units{{QStringLiteral("u"), 1.0}};
        const std::optional<ValueHint> hint =
            CheckValue(*row.range, QStringLiteral("X"), QString::number(row.value), row.value, units, 0);
        ASSERT_TRUE(hint) << row.value;
        EXPECT_EQ(int(hint->verdict), int(row.verdict)) << hint->text.toStdString();
    }
    EXPECT_FALSE(CheckValue(kAltitude, QStringLiteral("Altitude"), QStringLiteral("-430"), -430.0,
                            unitsOf(AltitudeResult()), 0))
        << "below sea level is a place, not a slip";
}

struct PairRow {
    const char* name;
    const PlausibleRange* checked;
    double checkedValue;
    int checkedUnit;
    const PlausibleRange* against;
    double againstValue;
    std::optional<double> altitude; // m, when the form has one typed
    const char16_t* hint;           // nullptr: the two can be together
};

std::ostream& operator<<(std::ostream& os, const PairRow& r)
{
    return os << r.name;
}

class Pairs : public ::testing::TestWithParam<PairRow> {};

TEST_P(Pairs, TwoInputsThatCannotBeTogether)
{
    const PairRow& row = GetParam();
    const auto input = [](const PlausibleRange* range, const char* label, double value, int unit) {
        const std::vector<UnitOption> units = range == &kPaO2 ? unitsOf(PressureResult()) : fixedUnit(*range);
        return CheckedInput{range, QString::fromLatin1(label), QString::number(value), value, units, unit};
    };
    const bool oxygen = row.checked == &kPaO2;
    const CheckedInput checked =
        input(row.checked, oxygen ? "PaO2" : "SvO2", row.checkedValue, row.checkedUnit);
    const CheckedInput against = input(row.against, oxygen ? "FiO2" : "SaO2", row.againstValue, 0);
    const auto found = std::find_if(CrossChecks().begin(), CrossChecks().end(), [&row](const CrossCheck& c) {
        return c.checked == row.checked && c.against == row.against;
    });
    ASSERT_NE(found, CrossChecks().end());
    const std::optional<QString> hint =
        found->check(checked, against, [&row](const PlausibleRange& range) -> std::optional<double> {
            return &range == &kAltitude ? row.altitude : std::nullopt;
        });
    if (!row.hint)
        EXPECT_FALSE(hint) << hint->toStdString();
    else
        EXPECT_EQ(hint, QString::fromUtf16(row.hint));
}

INSTANTIATE_TEST_SUITE_P(
    Checks, Pairs,
    ::testing::Values(
        // 60 kPa is 450 mmHg: FiO2 60 % gives at most 0.6 x 713 = 428 mmHg at sea level.
        PairRow{"KpaTypedForMmHg", &kPaO2, 60.0, 0, &kFiO2, 60.0, std::nullopt,
                u"PaO2 60 kPa is impossible on FiO2 60 % (at most 57.0 kPa). Is the unit mmHg?"},
        PairRow{"RoomAirInMmHg", &kPaO2, 160.0, 1, &kFiO2, 21.0, std::nullopt,
                u"PaO2 160 mmHg is impossible on FiO2 21 % (at most 149.7 mmHg)."},
        PairRow{"JustBelowTheBound", &kPaO2, 420.0, 1, &kFiO2, 60.0, std::nullopt, nullptr},
        PairRow{"HighAltitudeLowersTheBound", &kPaO2, 140.0, 1, &kFiO2, 21.0, 1500.0,
                u"PaO2 140 mmHg is impossible on FiO2 21 % (at most 119.0 mmHg)."},
        PairRow{"BelowSeaLevelNoBound", &kPaO2, 155.0, 1, &kFiO2, 21.0, -430.0, nullptr},
        PairRow{"VenousBelowArterial", &kMixedVenousSaturation, 70.0, 0, &kSaturation, 98.0, std::nullopt,
                nullptr},
        PairRow{"EqualSaturations", &kMixedVenousSaturation, 70.0, 0, &kSaturation, 70.0, std::nullopt,
                u"SvO2 70 % is impossible: it must be below SaO2 70 %."},
        PairRow{"SwappedSaturations", &kMixedVenousSaturation, 98.0, 0, &kSaturation, 70.0, std::nullopt,
                u"SvO2 98 % is impossible: it must be below SaO2 70 %. Are the two swapped?"}),
    [](const ::testing::TestParamInfo<PairRow>& info) { return std::string(info.param.name); });

TEST(Plausibility, NothingToSayAboutUnreadableValues)
{
    const auto units = unitsOf(WeightResult());
    EXPECT_FALSE(ImplausibleHint(kWeight, QStringLiteral("W"), QStringLiteral("x"),
                                 std::numeric_limits<double>::quiet_NaN(), units, 0));
    EXPECT_FALSE(ImplausibleHint(kWeight, QStringLiteral("W"), QStringLiteral("1000"), 1000.0, units, 7));
}

} // namespace
