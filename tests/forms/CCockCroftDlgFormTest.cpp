#include "calculators/CCockCroftDlg.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

#include <QComboBox>

namespace ctl = idc::CCockCroftDlg;

namespace {

using namespace formtest;

constexpr int kId = 2;

// Steps: 1037 age, 1010 weight, 1039 creatinine, 1040 weight unit, 1041 creatinine unit, 1047 gender.
INSTANTIATE_TEST_SUITE_P(
    Cockcroft, FormCase,
    testing::ValuesIn(onForm(
        kId,
        {
            // No sex is assumed: without a pick there is no result.
            Case{"NoSexPickedNoResult", {"1037=40", "1010=70", "1039=100", "calculate"}, {{ctl::Result, ""}}},
            Case{"MalePicked",
                 {"1037=40", "1010=70", "1039=100", "1047=#0", "calculate"},
                 {{ctl::Result, "86"}}},
            Case{"FemaleUsesOnePointZeroThree",
                 {"1037=40", "1010=70", "1039=100", "1047=#1", "calculate"},
                 {{ctl::Result, "72"}}},
            Case{"CreatinineInMgPerDl",
                 {"1047=#0", "1037=60", "1010=80", "1039=1.2", "1041=#2", "calculate"},
                 {{ctl::Result, "74"}}},
            Case{"PoundsAndMgPerDl",
                 {"1047=#0", "1037=40", "1010=154", "1040=#1", "1039=1.13", "1041=#2", "calculate"},
                 {{ctl::Result, "86"}},
                 {},
                 {1, 2}},
            // No one is 150: the formula's negative clearance is not shown.
            Case{"AgeAbove130IsImpossible",
                 {"1047=#0", "1037=150", "1010=70", "1039=100", "calculate"},
                 {{ctl::Result, ""}}},
            // A required input missing: the old result does not stay beside it.
            Case{"EmptyCreatinineEmptiesResult",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "calculate", "1039=", "calculate"},
                 {{ctl::Result, ""}}},
            Case{"ZeroWeightEmptiesResult",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "calculate", "1010=0", "calculate"},
                 {{ctl::Result, ""}}},
            // Age 0 would give (140 - 0) x weight: it is missing too.
            Case{"EmptyAgeEmptiesResult",
                 {"1047=#0", "1010=70", "1039=100", "calculate"},
                 {{ctl::Result, ""}}},
            // Picking a unit only stores it; the shown result waits for the next Calculate.
            Case{"UnitPickDoesNotRecompute",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "calculate", "1040=#1"},
                 {{ctl::Result, "86"}, {ctl::WeightUnits, "lb"}}},
            Case{"ResetEmptiesFieldsKeepsLists",
                 {"1037=40", "1010=154", "1040=#1", "1039=100", "1047=#1", "calculate", "reset"},
                 {{ctl::Age, ""},
                  {ctl::Weight, ""},
                  {ctl::Creatinine, ""},
                  {ctl::Result, ""},
                  {ctl::WeightUnits, "lb"},
                  {ctl::Gender, "Female"}}},
            // Slot 0 weight unit, slot 1 creatinine unit.
            Case{"SavedUnitsShownAndUsed",
                 {"1047=#0", "1037=40", "1010=154", "1039=1.13", "calculate"},
                 {{ctl::WeightUnits, "lb"}, {ctl::CreatinineUnits, "mg/dl"}, {ctl::Result, "86"}},
                 {1, 2},
                 {1, 2}},
            Case{"PickedUnitsHandedBack",
                 {"1040=#0", "1041=#3"},
                 {{ctl::CreatinineUnits, "mg/l"}},
                 {1, 2},
                 {0, 3}},
            Case{"ForeignSavedUnitsFallBack",
                 {},
                 {{ctl::WeightUnits, "kg"}, {ctl::CreatinineUnits, "umol/l"}},
                 {2, 4},
                 {0, 0}},
        })),
    CaseName{});

TEST(CockcroftFormOpening, SexListOpensUnpicked)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    auto* gender = form->item<QComboBox>(ctl::Gender);
    ASSERT_NE(gender, nullptr);
    EXPECT_EQ(gender->count(), 2);
    EXPECT_EQ(gender->currentIndex(), -1);
    EXPECT_EQ(form->itemText(ctl::Result), QString());
}

} // namespace
