// Interpretation bands at each threshold edge: the value on either side of every limit, and the
// limit itself, as the result would show it.
#include "formulas/Category.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

struct Edge {
    const char* table;
    std::function<std::optional<Category>(double)> classify;
    double shown;
    const char16_t* start; // the category text starts with this; nullptr: no category
    Severity severity;
};

std::ostream& operator<<(std::ostream& os, const Edge& e)
{
    return os << e.table << " " << e.shown;
}

const auto bmi = [](double v) { return BmiCategory(v); };
const auto gfr = [](double v) { return GfrCategory(v); };
const auto acrG = [](double v) { return AlbuminuriaCategory(v, AcrUnit::MgPerG); };
const auto acrMmol = [](double v) { return AlbuminuriaCategory(v, AcrUnit::MgPerMmol); };
const auto fena = [](double v) { return FenaCategory(v); };
const auto qtc = [](double v) { return QtcCategory(v); };
const auto ag = [](double v) { return SerumAnionGapCategory(v); };
const auto osm = [](double v) { return OsmolarGapCategory(v); };
const auto ca = [](double v) { return CorrectedCalciumCategory(v); };
const auto na = [](double v) { return SodiumCategory(v); };
const auto anc = [](double v) { return NeutrophilCategory(v); };
const auto aaRoomAir = [](double v) { return AaGradientCategory(v, 21.0); };
const auto cg = [](double v) { return CockcroftCategory(v); };

using S = Severity;

const Edge kEdges[] = {
    {"BMI", bmi, 0.0, nullptr, S::Note},
    {"BMI", bmi, 18.4, u"Underweight", S::Abnormal},
    {"BMI", bmi, 18.5, u"Normal weight", S::Normal},
    {"BMI", bmi, 24.9, u"Normal weight", S::Normal},
    {"BMI", bmi, 25.0, u"Overweight", S::Borderline},
    {"BMI", bmi, 29.9, u"Overweight", S::Borderline},
    {"BMI", bmi, 30.0, u"Obesity class I ", S::Abnormal},
    {"BMI", bmi, 34.9, u"Obesity class I ", S::Abnormal},
    {"BMI", bmi, 35.0, u"Obesity class II ", S::Abnormal},
    {"BMI", bmi, 39.9, u"Obesity class II ", S::Abnormal},
    {"BMI", bmi, 40.0, u"Obesity class III", S::Critical},

    {"GFR", gfr, -1.0, nullptr, S::Note},
    {"GFR", gfr, 0.0, u"KDIGO G5", S::Critical},
    {"GFR", gfr, 14.0, u"KDIGO G5", S::Critical},
    {"GFR", gfr, 14.9, u"KDIGO G5", S::Critical},
    {"GFR", gfr, 15.0, u"KDIGO G4", S::Abnormal},
    {"GFR", gfr, 29.0, u"KDIGO G4", S::Abnormal},
    {"GFR", gfr, 30.0, u"KDIGO G3b", S::Abnormal},
    {"GFR", gfr, 44.0, u"KDIGO G3b", S::Abnormal},
    {"GFR", gfr, 45.0, u"KDIGO G3a", S::Abnormal},
    {"GFR", gfr, 59.0, u"KDIGO G3a", S::Abnormal},
    {"GFR", gfr, 59.9, u"KDIGO G3a", S::Abnormal},
    {"GFR", gfr, 60.0, u"KDIGO G2", S::Borderline},
    {"GFR", gfr, 89.0, u"KDIGO G2", S::Borderline},
    {"GFR", gfr, 90.0, u"KDIGO G1", S::Normal},

    {"ACR mg/g", acrG, 29.9, u"KDIGO A1", S::Normal},
    {"ACR mg/g", acrG, 30.0, u"KDIGO A2", S::Borderline},
    {"ACR mg/g", acrG, 300.0, u"KDIGO A2", S::Borderline},
    {"ACR mg/g", acrG, 300.1, u"KDIGO A3", S::Abnormal},
    {"ACR mg/mmol", acrMmol, 2.9, u"KDIGO A1", S::Normal},
    {"ACR mg/mmol", acrMmol, 3.0, u"KDIGO A2", S::Borderline},
    {"ACR mg/mmol", acrMmol, 30.0, u"KDIGO A2", S::Borderline},
    {"ACR mg/mmol", acrMmol, 30.1, u"KDIGO A3", S::Abnormal},

    {"FENa", fena, 0.99, u"Below 1 %", S::Borderline},
    {"FENa", fena, 1.00, u"1\u20132 %", S::Borderline},
    {"FENa", fena, 2.00, u"1\u20132 %", S::Borderline},
    {"FENa", fena, 2.01, u"Above 2 %", S::Abnormal},

    {"QTc", qtc, 390.0, u"Short", S::Borderline},
    {"QTc", qtc, 390.01, u"Normal", S::Normal},
    {"QTc", qtc, 449.99, u"Normal", S::Normal},
    {"QTc", qtc, 450.0, u"Prolonged in men", S::Borderline},
    {"QTc", qtc, 459.99, u"Prolonged in men", S::Borderline},
    {"QTc", qtc, 460.0, u"Prolonged (men", S::Abnormal},
    {"QTc", qtc, 500.0, u"Prolonged (men", S::Abnormal},
    {"QTc", qtc, 500.01, u"Above 500 ms", S::Critical},

    {"anion gap", ag, -2.0, u"Low", S::Borderline},
    {"anion gap", ag, 2.99, u"Low", S::Borderline},
    {"anion gap", ag, 3.00, u"Normal", S::Normal},
    {"anion gap", ag, 11.00, u"Normal", S::Normal},
    {"anion gap", ag, 11.01, u"High", S::Abnormal},

    {"osmolar gap", osm, -14.0, u"Not raised", S::Normal},
    {"osmolar gap", osm, 10.0, u"Not raised", S::Normal},
    {"osmolar gap", osm, 10.1, u"Raised", S::Abnormal},

    {"calcium", ca, 2.19, u"Low", S::Abnormal},
    {"calcium", ca, 2.20, u"Normal", S::Normal},
    {"calcium", ca, 2.60, u"Normal", S::Normal},
    {"calcium", ca, 2.61, u"High, mild", S::Abnormal},
    {"calcium", ca, 2.99, u"High, mild", S::Abnormal},
    {"calcium", ca, 3.00, u"High, moderate", S::Abnormal},
    {"calcium", ca, 3.50, u"High, moderate", S::Abnormal},
    {"calcium", ca, 3.51, u"High, severe", S::Critical},

    {"sodium", na, 124.0, u"Low, profound", S::Critical},
    {"sodium", na, 125.0, u"Low, moderate", S::Abnormal},
    {"sodium", na, 129.0, u"Low, moderate", S::Abnormal},
    {"sodium", na, 130.0, u"Low, mild", S::Borderline},
    {"sodium", na, 134.0, u"Low, mild", S::Borderline},
    {"sodium", na, 135.0, u"Normal", S::Normal},
    {"sodium", na, 145.0, u"Normal", S::Normal},
    {"sodium", na, 146.0, u"High", S::Abnormal},

    {"ANC", anc, 99.0, u"Profound", S::Critical},
    {"ANC", anc, 100.0, u"Severe", S::Critical},
    {"ANC", anc, 499.0, u"Severe", S::Critical},
    {"ANC", anc, 500.0, u"Moderate", S::Abnormal},
    {"ANC", anc, 999.0, u"Moderate", S::Abnormal},
    {"ANC", anc, 1000.0, u"Mild", S::Borderline},
    {"ANC", anc, 1499.0, u"Mild", S::Borderline},
    {"ANC", anc, 1500.0, u"No neutropenia", S::Normal},

    // age/4 + 4: 8.5 mmHg at 18; 9 mmHg is normal only from 20; 29 from 100.
    {"A-a", aaRoomAir, 8.0, u"Normal for age", S::Normal},
    {"A-a", aaRoomAir, 9.0, u"Normal only from age 20 ", S::Borderline},
    {"A-a", aaRoomAir, 20.0, u"Normal only from age 64 ", S::Borderline},
    {"A-a", aaRoomAir, 29.0, u"Normal only from age 100 ", S::Borderline},
    {"A-a", aaRoomAir, 30.0, u"Raised at any age", S::Abnormal},

    {"Cockcroft", cg, -9.0, nullptr, S::Note},
    {"Cockcroft", cg, 14.0, u"Dosing band <15", S::Critical},
    {"Cockcroft", cg, 15.0, u"Dosing band 15", S::Abnormal},
    {"Cockcroft", cg, 29.0, u"Dosing band 15", S::Abnormal},
    {"Cockcroft", cg, 30.0, u"Dosing band 30", S::Abnormal},
    {"Cockcroft", cg, 59.0, u"Dosing band 30", S::Abnormal},
    {"Cockcroft", cg, 60.0, u"Dosing band 60", S::Borderline},
    {"Cockcroft", cg, 89.0, u"Dosing band 60", S::Borderline},
    {"Cockcroft", cg, 90.0, u"Dosing band \u226590", S::Normal},
};

class CategoryEdges : public ::testing::TestWithParam<Edge> {};

TEST_P(CategoryEdges, BandAtTheEdge)
{
    const Edge& e = GetParam();
    const std::optional<Category> category = e.classify(e.shown);
    if (!e.start) {
        EXPECT_FALSE(category.has_value()) << category->text.toStdString();
        return;
    }
    ASSERT_TRUE(category.has_value());
    EXPECT_TRUE(category->text.startsWith(QString::fromUtf16(e.start))) << category->text.toStdString();
    EXPECT_EQ(category->severity, e.severity) << category->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Tables, CategoryEdges, ::testing::ValuesIn(kEdges));

// A QTc category names its limits in the unit the result is shown in.
TEST(CategoryTables, QtcLimitsInTheShownUnit)
{
    EXPECT_EQ(QtcCategory(447.0, QtcUnit::Seconds)->text,
              QStringLiteral("Normal (men <0.450, women <0.460 s)"));
    EXPECT_EQ(QtcCategory(447.0, QtcUnit::Milliseconds)->text,
              QStringLiteral("Normal (men <450, women <460 ms)"));
    EXPECT_EQ(QtcCategory(447.0, QtcUnit::Boxes)->text,
              QStringLiteral("Normal (men <11.25, women <11.50 boxes)"));
    EXPECT_EQ(QtcCategory(520.0, QtcUnit::Seconds)->text, QStringLiteral("Above 0.500 s: high torsade risk"));
    EXPECT_EQ(QtcCategory(380.0, QtcUnit::Seconds)->text, QString::fromUtf16(u"Short (\u22640.390 s)"));
    EXPECT_EQ(QtcCategory(455.0, QtcUnit::Seconds)->severity, QtcCategory(455.0)->severity);
}

// The A-a age limit is named in the unit the gradient is shown in.
TEST(CategoryTables, AaLimitInTheShownUnit)
{
    EXPECT_EQ(AaGradientCategory(8.0, 21.0)->text, QStringLiteral("Normal for age (age/4 + 4 mmHg)"));
    EXPECT_EQ(AaGradientCategory(8.0, 21.0, PressureUnit::KiloPascal)->text,
              QStringLiteral("Normal for age (age/30 + 0.53 kPa)"));
    EXPECT_EQ(AaGradientCategory(20.0, 21.0, PressureUnit::CmH2O)->text,
              QStringLiteral("Normal only from age 64 (age/2.94 + 5.44 cmH2O)"));
}

TEST(CategoryTables, NoBandForNonFiniteValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double v : {nan, inf}) {
        EXPECT_FALSE(BmiCategory(v));
        EXPECT_FALSE(GfrCategory(v));
        EXPECT_FALSE(AlbuminuriaCategory(v, AcrUnit::MgPerG));
        EXPECT_FALSE(FenaCategory(v));
        EXPECT_FALSE(QtcCategory(v));
        EXPECT_FALSE(SerumAnionGapCategory(v));
        EXPECT_FALSE(OsmolarGapCategory(v));
        EXPECT_FALSE(CorrectedCalciumCategory(v));
        EXPECT_FALSE(SodiumCategory(v));
        EXPECT_FALSE(NeutrophilCategory(v));
        EXPECT_FALSE(AaGradientCategory(v, 21.0));
        EXPECT_FALSE(CockcroftCategory(v));
    }
}

TEST(CategoryTables, StagesUnderTheTexts)
{
    EXPECT_EQ(GfrStageOf(59.0), GfrStage::G3a);
    EXPECT_EQ(GfrStageOf(44.0), GfrStage::G3b);
    EXPECT_EQ(AlbuminuriaStageOf(3.0, AcrUnit::MgPerMmol), AlbuminuriaStage::A2);
    EXPECT_EQ(AlbuminuriaStageOf(30.0, AcrUnit::MgPerG), AlbuminuriaStage::A2);
}

TEST(CategoryTables, AaGradientOffRoomAirHasNoAgeNorm)
{
    const std::optional<Category> c = AaGradientCategory(40.0, 40.0);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->severity, Severity::Note);
    EXPECT_TRUE(c->text.contains(QStringLiteral("room air")));
    // 20.9 % is room air as some write it.
    EXPECT_EQ(AaGradientCategory(8.0, 20.9)->severity, Severity::Normal);
}

struct Shown {
    const char* text;
    std::optional<double> number;
};

class ShownNumbers : public ::testing::TestWithParam<Shown> {};

TEST_P(ShownNumbers, ReadsOnlyPlainNumbers)
{
    EXPECT_EQ(ShownNumber(QString::fromLatin1(GetParam().text)), GetParam().number);
}

INSTANTIATE_TEST_SUITE_P(Texts, ShownNumbers,
                         ::testing::Values(Shown{"22.9", 22.9}, Shown{"2925 ", 2925.0},
                                           Shown{"-20.00", -20.0}, Shown{"0.447", 0.447},
                                           Shown{"N/A", std::nullopt}, Shown{"Negative", std::nullopt},
                                           Shown{"", std::nullopt}, Shown{"  ", std::nullopt},
                                           Shown{"1.2.3", std::nullopt}, Shown{"-", std::nullopt},
                                           Shown{"1e3", std::nullopt}, Shown{"5-", std::nullopt},
                                           Shown{"22,9", 22.9}, Shown{"1,2.3", std::nullopt}));

} // namespace
