#include "calculators/CCorrectedCaAlbumin.h"
#include "resources/ElectrolyteIds.h"
#include "tests/forms/CardioFormTestSupport.h"

#include <ostream>

namespace ctl = idc::CCorrectedCaAlbumin;

using namespace cardioforms;

namespace {

using Fixture = FormFixture<CCorrectedCaAlbumin, 8>; // catalogue id 8
class CorrectedCalciumFormUnits : public Fixture {};
class CorrectedCalciumFormReset : public Fixture {};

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
    type(*form, ctl::Calcium, QString::fromUtf8(c.calcium));
    type(*form, ctl::Albumin, QString::fromUtf8(c.albumin));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QString::fromUtf8(c.shown));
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
    EXPECT_EQ(entries(*form, ctl::CalciumUnits), kCalciumUnits);
    EXPECT_EQ(entries(*form, ctl::CorrectedCalciumUnits), kCalciumUnits);
    EXPECT_EQ(entries(*form, ctl::AlbuminUnits),
              (QStringList{QStringLiteral("g/l"), QStringLiteral("g/dL"), QStringLiteral("mg/dL"),
                           QStringLiteral("ug/dL")}));
    EXPECT_EQ(text(*form, ctl::CalciumUnits), QStringLiteral("mg/L"));
    EXPECT_EQ(text(*form, ctl::AlbuminUnits), QStringLiteral("ug/dL"));
    EXPECT_EQ(text(*form, ctl::CorrectedCalciumUnits), QStringLiteral("mmol/L"));

    pick(*form, ctl::CalciumUnits, 0);
    pick(*form, ctl::AlbuminUnits, 0);
    type(*form, ctl::Calcium, QStringLiteral("2.0"));
    type(*form, ctl::Albumin, QStringLiteral("30"));
    calculate(*form);
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("2.20 "));

    // The shown result follows the unit picked for it at once.
    pick(*form, ctl::CorrectedCalciumUnits, 1);
    EXPECT_EQ(text(*form, ctl::CorrectedCalciumUnits), QStringLiteral("mg/dl"));
    EXPECT_EQ(text(*form, ctl::Result), QStringLiteral("8.80 "));

    const SavedChoices back = savedBack(*form);
    EXPECT_EQ(back[0], 0);
    EXPECT_EQ(back[1], 0);
    EXPECT_EQ(back[2], 1);
    EXPECT_EQ(back[3], -7);
}

TEST_F(CorrectedCalciumFormReset, EmptiesBothInputsAndTheResultAndLeavesTheLists)
{
    auto* form = open({1, 1, 1});
    type(*form, ctl::Calcium, QStringLiteral("8"));
    type(*form, ctl::Albumin, QStringLiteral("3"));
    calculate(*form);
    reset(*form);
    for (const int id : {ctl::Calcium, ctl::Albumin, ctl::Result})
        EXPECT_EQ(text(*form, id), QString()) << id;
    EXPECT_EQ(text(*form, ctl::CalciumUnits), QStringLiteral("mg/dl"));
    EXPECT_EQ(text(*form, ctl::AlbuminUnits), QStringLiteral("g/dL"));
    EXPECT_EQ(text(*form, ctl::CorrectedCalciumUnits), QStringLiteral("mg/dl"));
}

} // namespace
