// Free water deficit and the Adrogue-Madias change per litre: the worked values, the body water
// fraction by age and sex (children, under 65, 65 and over), a sodium not above the target, each
// infusate, and what is missing. Expected values were computed in double precision.
#include "formulas/FreeWaterDeficit.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

struct WaterRow : NamedRow {
    FreeWaterDeficitInput input;
    const char* tbw;
    const char* deficit;
    const char* change;
};

class FreeWaterCases : public testing::TestWithParam<WaterRow> {};

TEST_P(FreeWaterCases, DeficitAndChange)
{
    const FormulaResult out = FreeWaterDeficit(GetParam().input);
    EXPECT_EQ(out.shown(FreeWaterDeficitResult::TotalBodyWater), text(GetParam().tbw));
    EXPECT_EQ(out.shown(FreeWaterDeficitResult::Deficit), text(GetParam().deficit));
    EXPECT_EQ(out.shown(FreeWaterDeficitResult::Change), text(GetParam().change));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FreeWaterCases,
    testing::Values(
        WaterRow{{"WorkedMan40Na160Dextrose"},
                 {"70", weight::kg, "40", male, "160", "140", infusate::dextrose5},
                 "42.0",
                 "6.0",
                 "-3.72"},
        WaterRow{{"WorkedNa120NormalSaline"},
                 {"70", weight::kg, "40", male, "120", "140", infusate::saline09},
                 "42.0",
                 "Not applicable",
                 "0.79"},
        WaterRow{{"WorkedNa120ThreePercent"},
                 {"70", weight::kg, "40", male, "120", "140", infusate::saline3},
                 "42.0",
                 "Not applicable",
                 "9.14"},
        // Ringer's lactate counts its potassium: (130 + 4 - 120) / 43.
        WaterRow{{"RingersLactateWithPotassium"},
                 {"70", weight::kg, "40", male, "120", "140", infusate::ringersLactate},
                 "42.0",
                 "Not applicable",
                 "0.33"},
        WaterRow{{"HalfSaline"},
                 {"70", weight::kg, "40", male, "120", "140", infusate::saline045},
                 "42.0",
                 "Not applicable",
                 "-1.00"},
        WaterRow{{"WomanUnder65"},
                 {"70", weight::kg, "40", female, "160", "140", infusate::dextrose5},
                 "35.0",
                 "5.0",
                 "-4.44"},
        WaterRow{{"Man65"},
                 {"70", weight::kg, "65", male, "160", "140", infusate::dextrose5},
                 "35.0",
                 "5.0",
                 "-4.44"},
        WaterRow{{"Man64"},
                 {"70", weight::kg, "64", male, "160", "140", infusate::dextrose5},
                 "42.0",
                 "6.0",
                 "-3.72"},
        WaterRow{{"Woman65"},
                 {"60", weight::kg, "65", female, "155", "140", infusate::dextrose5},
                 "27.0",
                 "2.9",
                 "-5.54"},
        // A child's fraction is 0.6 whatever the sex, and no sex is needed.
        WaterRow{{"ChildNoSex"},
                 {"20", weight::kg, "8", gender::none, "158", "140", infusate::dextrose5},
                 "12.0",
                 "1.5",
                 "-12.15"},
        WaterRow{{"AnotherTarget"},
                 {"70", weight::kg, "40", male, "150", "145", infusate::dextrose5},
                 "42.0",
                 "1.4",
                 "-3.49"},
        WaterRow{{"WeightInPounds"},
                 {"154", weight::lb, "40", male, "160", "140", infusate::dextrose5},
                 "41.9",
                 "6.0",
                 "-3.73"},
        WaterRow{{"SodiumAtTarget"},
                 {"70", weight::kg, "40", male, "140", "140", infusate::none},
                 "42.0",
                 "Not applicable",
                 ""},
        WaterRow{{"NoInfusatePicked"},
                 {"70", weight::kg, "40", male, "160", "140", infusate::none},
                 "42.0",
                 "6.0",
                 ""},
        WaterRow{{"AdultWithoutSex"},
                 {"70", weight::kg, "40", gender::none, "160", "140", infusate::dextrose5},
                 "",
                 "",
                 ""},
        WaterRow{{"NoTargetNoDeficitOnly"},
                 {"70", weight::kg, "40", male, "160", "", infusate::dextrose5},
                 "42.0",
                 "",
                 "-3.72"},
        WaterRow{{"NoWeight"}, {"", weight::kg, "40", male, "160", "140", infusate::dextrose5}, "", "", ""}),
    RowName{});

TEST(FreeWaterDeficit, NoDeficitIsSaid)
{
    const FormulaResult out =
        FreeWaterDeficit({"70", weight::kg, "40", male, "130", "140", infusate::saline09});
    EXPECT_TRUE(
        out[FreeWaterDeficitResult::Deficit].why.contains(QStringLiteral("130 is not above the target 140")))
        << out[FreeWaterDeficitResult::Deficit].why.toStdString();
    EXPECT_TRUE(FreeWaterDeficit({"70", weight::kg, "40", male, "141", "140",
                                  infusate::saline09})[FreeWaterDeficitResult::Deficit]
                    .why.isEmpty());
}

TEST(SodiumChange, TheLimitOfTheDirection)
{
    EXPECT_TRUE(SodiumChangeCategory(0.79)->text.contains(QStringLiteral("hyponatraemia")));
    EXPECT_TRUE(SodiumChangeCategory(-3.72)->text.contains(QStringLiteral("hypernatraemia")));
    EXPECT_EQ(SodiumChangeCategory(0.0)->text, QStringLiteral("No change in sodium"));
    EXPECT_EQ(SodiumChangeCategory(std::nan("")), std::nullopt);
}

} // namespace
