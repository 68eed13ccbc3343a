#include "quantities/Result.h"

#include "tests/common/TestSupport.h"

#include <QBuffer>
#include <bit>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

struct KindCase {
    const char* label;
    std::function<std::unique_ptr<Result>()> make;
    const char* name;
    std::array<const char*, 4> units;
    std::array<float, 4> factors; // 0 where the kind has no such unit
    float initial;
};

std::ostream& operator<<(std::ostream& os, const KindCase& c)
{
    return os << c.label;
}

template <class T> std::function<std::unique_ptr<Result>()> maker()
{
    return [] { return std::unique_ptr<Result>(new T); };
}

class KindTable : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindTable, NamesFactorsAndInitialValue)
{
    const KindCase& c = GetParam();
    auto r = c.make();
    EXPECT_EQ(r->kindName, QString::fromLatin1(c.name));
    EXPECT_EQ(r->selectedUnit, 0);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(r->value), std::bit_cast<std::uint32_t>(c.initial));
    EXPECT_EQ(r->GetRuntimeClass(), &Result::classResult) << "kinds report Result as their class";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r->unitNames[i], QString::fromLatin1(c.units[i])) << "unit " << i;
        if (c.factors[i] != 0.0f) {
            EXPECT_EQ(r->factors[i], c.factors[i]) << "factor " << i;
        }
    }
}

// Each factor is the float nearest to the decimal (or to the reciprocal) of the unit table.
INSTANTIATE_TEST_SUITE_P(
    Kinds, KindTable,
    ::testing::Values(
        KindCase{"Weight", maker<WeightResult>(), "Weight", {"kg", "lb", "", ""}, {1, 2.2046f, 0, 0}, 0},
        KindCase{"Height",
                 maker<HeightResult>(),
                 "Height",
                 {"cm", "inchs", "feet", "m"},
                 {1, float(1 / 2.54), float(1 / 30.48), 0.01f},
                 0},
        KindCase{"Creatinine",
                 maker<PlasmaCreatinineResult>(),
                 "Plasma Creatinine",
                 {"umol/l", "mmol/l", "mg/dl", "mg/l"},
                 {1, 0.001f, float(1 / 88.4), float(1 / 8.84)},
                 0},
        KindCase{"Albumin",
                 maker<PlasmaAlbuminResult>(),
                 "Plasma Albumin",
                 {"g/l", "g/dL", "mg/dL", "ug/dL"},
                 {1, 0.1f, 100, 100000},
                 0},
        KindCase{"Hemoglobine",
                 maker<PlasmaHemoglobineResult>(),
                 "Plasma Hemoglobine",
                 {"g/dL", "g/L", "", ""},
                 {1, 10, 0, 0},
                 0},
        KindCase{"Protein",
                 maker<PlasmaProteinResult>(),
                 "Plasma Protein",
                 {"g/L", "g/dl", "", ""},
                 {1, 0.1f, 0, 0},
                 0},
        KindCase{"Triglyceride",
                 maker<PlasmaTriglycerideResult>(),
                 "Plasma Triglyceride",
                 {"mmol/l", "mg/dl", "g/l", ""},
                 {1, float(1 / 0.0113), 0.88f, 0},
                 0},
        KindCase{"Bun",
                 maker<PlasmaBunResult>(),
                 "Plasma BUN",
                 {"mmol/l", "mg/dL", "", ""},
                 {1, 2.80112f, 0, 0},
                 6.0f},
        KindCase{"UreaMolarMass",
                 maker<PlasmaUreaResult>(),
                 "Plasma Urea",
                 {"mmol/l", "mg/dL", "g/l", ""},
                 {1, 6.006f, 0.06006f, 0},
                 0},
        KindCase{"Glucose",
                 maker<PlasmaGlucoseResult>(),
                 "Plasma Glucose",
                 {"mmol/l", "mg/dl", "", ""},
                 {1, 18.016f, 0, 0},
                 0},
        KindCase{"Calcium",
                 maker<PlasmaCalciumResult>(),
                 "Plasma Calcium",
                 {"mmol/L", "mg/dl", "mg/L", ""},
                 {1, 4, 40, 0},
                 40.0f},
        KindCase{"Sodium",
                 maker<PlasmaSodiumResult>(),
                 "Plasma Sodium",
                 {"mmol/L", "", "", ""},
                 {1, 0, 0, 0},
                 40.0f},
        KindCase{"Pressure",
                 maker<PressureResult>(),
                 "Pressure",
                 {"kPa", "mmHg", "cmH20", ""},
                 {1, 7.501f, 10.197f, 0},
                 0},
        KindCase{"Altitude",
                 maker<AltitudeResult>(),
                 "Altitude",
                 {"meters", "feet", "", ""},
                 {1, 3.281f, 0, 0},
                 0},
        KindCase{"Energy",
                 maker<EnergyResult>(),
                 "Energy",
                 {"KiloJoules", "KiloCalorie", "", ""},
                 {1, 0.23889f, 0, 0},
                 0},
        KindCase{"Gfr",
                 maker<GfrResult>(),
                 "Glomerular Filtration Rate",
                 {"ml/min", "ml/min/1.72m2", "", ""},
                 {1, 1, 0, 0},
                 0},
        KindCase{
            "Ecg", maker<EcgIntervalResult>(), "ECG Interval", {"s", "ms", "box", ""}, {1, 1000, 25, 0}, 0}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(TimeKind, UnitsAndDate)
{
    TimeResult t;
    EXPECT_EQ(t.kindName, QStringLiteral("Time"));
    EXPECT_EQ(t.unitNames[0], QStringLiteral("Hours"));
    EXPECT_EQ(t.unitNames[3], QStringLiteral("Years"));
    EXPECT_EQ(t.factors[2], float(1 / 730.5));
    EXPECT_EQ(t.factors[3], float(1 / 8766.0));
    EXPECT_EQ(t.date.status, platform::VariantDate::Valid);
    // Dated today: the day count of now lies after 2020.
    EXPECT_GT(t.date.days, 43831.0);
}

struct ConversionCase {
    const char* label;
    std::function<std::unique_ptr<Result>()> make;
    int unitIn;
    float typed;
    int unitOut;
    float expected;
};

std::ostream& operator<<(std::ostream& os, const ConversionCase& c)
{
    return os << c.label;
}

class Conversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversion, BitForBit)
{
    const ConversionCase& c = GetParam();
    auto r = c.make();
    r->SetValue(c.unitIn, c.typed);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(r->GetValue(c.unitOut)), std::bit_cast<std::uint32_t>(c.expected))
        << r->GetValue(c.unitOut) << " vs " << c.expected;
}

INSTANTIATE_TEST_SUITE_P(
    Records, Conversion,
    ::testing::Values(ConversionCase{"PoundsToKg", maker<WeightResult>(), 1, 154, 0, 69.853935f},
                      ConversionCase{"PoundsRoundTrip", maker<WeightResult>(), 1, 154, 1, 153.99998f},
                      ConversionCase{"InchesToCm", maker<HeightResult>(), 1, 70, 0, 177.800003f},
                      ConversionCase{"FeetToCm", maker<HeightResult>(), 2, 5.75f, 0, 175.259995f},
                      ConversionCase{"GlucoseMgToMmol", maker<PlasmaGlucoseResult>(), 1, 100, 0, 5.55062151f},
                      ConversionCase{"CreatinineMgToUmol", maker<PlasmaCreatinineResult>(), 2, 1.13f, 0,
                                     99.892f},
                      ConversionCase{"UreaMgToMmol", maker<PlasmaUreaResult>(), 1, 30, 0, 30.0f / 6.006f},
                      ConversionCase{"BaseUnchanged", maker<PressureResult>(), 0, 12.5f, 0, 12.5f}),
    [](const auto& info) { return std::string(info.param.label); });

// A unit index the record does not have (a foreign data file, a slip in a caller) reads no
// number at all: NaN, which shows "N/A", never a value in some other unit or memory past the table.
struct MissingUnitCase {
    const char* label;
    std::function<std::unique_ptr<Result>()> make;
    int unit;
};

std::ostream& operator<<(std::ostream& os, const MissingUnitCase& c)
{
    return os << c.label;
}

class MissingUnit : public ::testing::TestWithParam<MissingUnitCase> {};

TEST_P(MissingUnit, GivesNaN)
{
    const MissingUnitCase& c = GetParam();
    auto r = c.make();
    EXPECT_FALSE(r->hasUnit(c.unit));
    r->SetValue(0, 70.0f);
    EXPECT_TRUE(std::isnan(r->GetValue(c.unit)));
    EXPECT_TRUE(std::isnan(r->ToBaseUnit(c.unit)));
    r->SetValue(c.unit, 70.0f);
    EXPECT_TRUE(std::isnan(r->value));
}

INSTANTIATE_TEST_SUITE_P(Records, MissingUnit,
                         ::testing::Values(MissingUnitCase{"Negative", maker<WeightResult>(), -1},
                                           MissingUnitCase{"OnePastTheWeightUnits", maker<WeightResult>(), 2},
                                           MissingUnitCase{"OnePastTheUreaUnits", maker<PlasmaUreaResult>(),
                                                           3},
                                           MissingUnitCase{"PastTheTable", maker<HeightResult>(), 4},
                                           MissingUnitCase{"FarPastTheTable", maker<HeightResult>(), 1000},
                                           MissingUnitCase{"PlainRecordUnitOne", maker<Result>(), 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(Conversion, EveryNamedUnitAndTheBaseOfAPlainRecordAreUnits)
{
    PlasmaUreaResult urea;
    for (int unit = 0; unit < urea.unitCount(); ++unit)
        EXPECT_TRUE(urea.hasUnit(unit)) << unit;
    Result plain;
    plain.SetValue(0, 3.5f);
    EXPECT_EQ(plain.GetValue(0), 3.5f);
}

TEST(Conversion, UreaInMgPerDlIsMolar)
{
    PlasmaUreaResult urea;
    urea.SetValue(1, 30.0f);
    EXPECT_NEAR(urea.value, 4.995f, 0.0005f);
}

TEST(Conversion, ToBaseUnitDividesTheStoredValueAgain)
{
    AltitudeResult a;
    a.SetValue(0, 1524.0f);
    EXPECT_EQ(a.ToBaseUnit(1), 1524.0f / 3.281f);
    EXPECT_EQ(a.ToBaseUnit(0), 1524.0f);
}

TEST(Conversion, UreaAndBunKeepTheMolarAmount)
{
    PlasmaUreaResult urea;
    urea.value = 10.0f;
    EXPECT_EQ(urea.UreaToBun(), 10.0f);
    PlasmaBunResult bun;
    bun.value = 10.0f;
    EXPECT_EQ(bun.BunToUrea(), 10.0f);
}

TEST(Gfr, BodySurfaceAreaRescalesUnitOne)
{
    GfrResult g;
    g.SetValue(0, 100.0f);
    EXPECT_EQ(g.GetValue(1), 100.0f) << "before any call unit 1 reads as unit 0";
    g.SetBodySurfaceArea(2.0f);
    EXPECT_EQ(g.factors[1], 0.86f);
    EXPECT_EQ(g.GetValue(1), 86.0f);
    EXPECT_EQ(g.bodySurfaceArea, 2.0f);
}

TEST(Gfr, ZeroAreaGivesInfinityNotACrash)
{
    GfrResult g;
    g.SetBodySurfaceArea(0.0f);
    EXPECT_TRUE(std::isinf(g.factors[1]));
}

TEST(Registration, FourClassesUnderCObject)
{
    for (const char* name : {"BaseResult", "Result", "TimeResult", "ResultCategory"}) {
        const platform::RuntimeClass* cls = platform::RuntimeClass::find(QString::fromLatin1(name));
        ASSERT_NE(cls, nullptr) << name;
        EXPECT_EQ(cls->schema, 1);
        EXPECT_EQ(cls->base, &platform::CObject::classCObject) << name;
        std::unique_ptr<platform::CObject> obj(cls->createObject());
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(obj->GetRuntimeClass(), cls);
    }
    Result r;
    EXPECT_FALSE(r.IsKindOf(&BaseResult::classBaseResult));
    EXPECT_TRUE(r.IsKindOf(&platform::CObject::classCObject));
    EXPECT_EQ(r.kindName, QStringLiteral("Continuous Variable"));
    EXPECT_EQ(r.unitCount(), 0);
    EXPECT_EQ(platform::RuntimeClass::createByName(QStringLiteral("WeightResult")), nullptr)
        << "kinds have no registration of their own";
}

// Storing then loading through the archive format.
template <class T> QByteArray store(T& record)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    platform::Archive ar(&buffer, platform::Archive::Mode::Store);
    record.Serialize(ar);
    return bytes;
}

template <class T> void load(const QByteArray& bytes, T& record)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    platform::Archive ar(&buffer, platform::Archive::Mode::Load);
    record.Serialize(ar);
    EXPECT_TRUE(buffer.atEnd());
}

TEST(Serialize, ResultFieldOrderAndRoundTrip)
{
    WeightResult w;
    w.SetValue(1, 154.0f);
    w.selectedUnit = 1;
    w.auxNumber = 7;
    const QByteArray bytes = store(w);
    // auxTime (marker + 8), auxText (4), kindName (4 + 12), auxNumber, value, selectedUnit.
    EXPECT_EQ(bytes, testsupport::hex("0A000080 0000000000000000 FFFEFF00 FFFEFF06 5700650069006700680074 00 "
                                      "07000000")
                         .append(QByteArray(reinterpret_cast<const char*>(&w.value), 4))
                         .append(testsupport::hex("01000000")));
    Result back;
    load(bytes, back);
    EXPECT_EQ(back.kindName, QStringLiteral("Weight"));
    EXPECT_EQ(std::bit_cast<std::uint32_t>(back.value), std::bit_cast<std::uint32_t>(w.value));
    EXPECT_EQ(back.selectedUnit, 1);
    EXPECT_EQ(back.unitNames[0], QString()) << "units are not stored";
}

TEST(Serialize, TimeResultKeepsItsDateNotItsValue)
{
    TimeResult t;
    t.value = 99.0f;
    t.date = {45000.25, 0};
    const QByteArray bytes = store(t);
    EXPECT_EQ(bytes.size(), 12 + 4 + 12 + 4 + 4 + 8);
    TimeResult back;
    back.value = 1.0f;
    back.date = {1.0, 1};
    load(bytes, back);
    EXPECT_EQ(back.date.days, 45000.25);
    EXPECT_EQ(back.date.status, 0);
    EXPECT_EQ(back.value, 1.0f);
}

TEST(Serialize, ResultCategoryArrayResized)
{
    ResultCategory c;
    c.choices = QStringList{QStringLiteral("a"), QStringLiteral("bb")};
    c.selectedChoice = 1;
    c.choiceCount = 2;
    const QByteArray bytes = store(c);
    ResultCategory back;
    ASSERT_EQ(back.choices.size(), 4);
    load(bytes, back);
    EXPECT_EQ(back.choices, c.choices);
    EXPECT_EQ(back.selectedChoice, 1);
    EXPECT_EQ(back.choiceCount, 2);
}

} // namespace
