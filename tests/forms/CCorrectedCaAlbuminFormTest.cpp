#include "calculators/CCorrectedCaAlbumin.h"
#include "tests/forms/CardioFormTestSupport.h"

#include <ostream>

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CCorrectedCaAlbumin, 8>; // catalogue id 8
class CorrectedCalciumFormUnits : public Fixture {};
class CorrectedCalciumFormReset : public Fixture {};

constexpr int kCalcium = 1089;
constexpr int kAlbumin = 1090;
constexpr int kCalciumUnit = 1092;
constexpr int kAlbuminUnit = 1093;
constexpr int kResultUnit = 1094;
constexpr int kResult = 1117;
const QStringList kCalciumUnits{QStringLiteral("mmol/L"), QStringLiteral("mg/dl"), QStringLiteral("mg/L")};

struct CalciumCase {
    friend void PrintTo(const CalciumCase& row, std::ostream* os) { *os << row.name; }

    const char* name;
    SavedChoices saved; // calcium unit, albumin unit, result unit
    const char* calcium;
    const char* albumin;
    const char* shown;
};

class CorrectedCalciumForm : public Fixture, public ::testing::WithParamInterface<CalciumCase> {};

TEST_P(CorrectedCalciumForm, CalculateShowsTheCorrectedCalciumInTheResultUnit)
{
    const CalciumCase& c = GetParam();
    auto* form = open(c.saved);
    type(*form, kCalcium, QString::fromUtf8(c.calcium));
    type(*form, kAlbumin, QString::fromUtf8(c.albumin));
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QString::fromUtf8(c.shown));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, CorrectedCalciumForm,
    ::testing::Values(CalciumCase{"MmolPerLitre", {0, 0, 0}, "2.0", "30", "2.20 "},
                      CalciumCase{"ShownInMgPerDecilitre", {0, 0, 1}, "2.0", "30", "8.80 "},
                      CalciumCase{"TypedInMgPerDecilitreAndGramsPerDecilitre", {1, 1, 1}, "8", "3", "8.80 "},
                      CalciumCase{"NormalAlbuminLeavesTheCalcium", {0, 0, 0}, "2.35", "40", "2.35 "},
                      CalciumCase{"EmptyAlbuminIsMissing", {0, 0, 0}, "2.0", "", ""}),
    RowName());

TEST_F(CorrectedCalciumFormUnits, SavedUnitsShownAndAResultUnitPickReExpressesTheResult)
{
    auto* form = open({2, 3, 0});
    EXPECT_EQ(entries(*form, kCalciumUnit), kCalciumUnits);
    EXPECT_EQ(entries(*form, kResultUnit), kCalciumUnits);
    EXPECT_EQ(entries(*form, kAlbuminUnit), (QStringList{QStringLiteral("g/l"), QStringLiteral("g/dL"),
                                                         QStringLiteral("mg/dL"), QStringLiteral("ug/dL")}));
    EXPECT_EQ(text(*form, kCalciumUnit), QStringLiteral("mg/L"));
    EXPECT_EQ(text(*form, kAlbuminUnit), QStringLiteral("ug/dL"));
    EXPECT_EQ(text(*form, kResultUnit), QStringLiteral("mmol/L"));

    pick(*form, kCalciumUnit, 0);
    pick(*form, kAlbuminUnit, 0);
    type(*form, kCalcium, QStringLiteral("2.0"));
    type(*form, kAlbumin, QStringLiteral("30"));
    calculate(*form);
    EXPECT_EQ(text(*form, kResult), QStringLiteral("2.20 "));

    // The shown result follows the unit picked for it at once.
    pick(*form, kResultUnit, 1);
    EXPECT_EQ(text(*form, kResultUnit), QStringLiteral("mg/dl"));
    EXPECT_EQ(text(*form, kResult), QStringLiteral("8.80 "));

    const SavedChoices back = savedBack(*form);
    EXPECT_EQ(back[0], 0);
    EXPECT_EQ(back[1], 0);
    EXPECT_EQ(back[2], 1);
    EXPECT_EQ(back[3], -7);
}

TEST_F(CorrectedCalciumFormReset, EmptiesBothInputsAndTheResultAndLeavesTheLists)
{
    auto* form = open({1, 1, 1});
    type(*form, kCalcium, QStringLiteral("8"));
    type(*form, kAlbumin, QStringLiteral("3"));
    calculate(*form);
    reset(*form);
    for (const int id : {kCalcium, kAlbumin, kResult})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, kCalciumUnit), QStringLiteral("mg/dl"));
    EXPECT_EQ(text(*form, kAlbuminUnit), QStringLiteral("g/dL"));
    EXPECT_EQ(text(*form, kResultUnit), QStringLiteral("mg/dl"));
}

} // namespace
