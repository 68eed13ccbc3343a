#include "calculators/CLevey.h"

#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

#include <QCheckBox>
#include <QComboBox>

namespace ctl = idc::CLevey;

namespace {

using namespace formtest;

constexpr int kId = 17;

// Steps: 1089 age, 1090 creatinine (1092 unit), 1091 nitrogen (1094 BUN/Urea, 1098 unit), 1093
// albumin (1095 unit), 1097 gender, 1143 black. The patient: 60 years, creatinine 1.0 mg/dl,
// BUN 20 mg/dL, albumin 4.0 g/dL.
const QStringList kPatient{"1097=#0", "1089=60", "1090=1.0", "1092=#2",
                           "1091=20", "1098=#1", "1093=4.0", "1095=#1"};

INSTANTIATE_TEST_SUITE_P(
    SixVariableGfr, FormCase,
    testing::ValuesIn(onForm(
        kId,
        {
            Case{"NonBlackMan", kPatient + QStringList{"calculate"}, {{ctl::Result, "77"}}},
            Case{"BlackWoman",
                 kPatient + QStringList{"1097=#1", "1143=on", "calculate"},
                 {{ctl::Result, "69"}}},
            Case{
                "CreatinineInMicromoles",
                {"1097=#0", "1089=60", "1090=88.4", "1091=20", "1098=#1", "1093=4.0", "1095=#1", "calculate"},
                {{ctl::Result, "77"}}},
            // Urea in mmol/l is the same molar amount as urea nitrogen in mmol/l.
            Case{"UreaInMmolPerLitre",
                 {"1097=#0", "1089=60", "1090=1.0", "1092=#2", "1094=#1", "1091=15", "1093=4.0", "1095=#1",
                  "calculate"},
                 {{ctl::Result, "68"}, {ctl::NitrogenUnit, "mmol/l"}}},
            Case{"UreaInMgPerDl",
                 {"1097=#0", "1089=60", "1090=1.0", "1092=#2", "1094=#1", "1098=#1", "1091=90.09", "1093=4.0",
                  "1095=#1", "calculate"},
                 {{ctl::Result, "68"}, {ctl::NitrogenUnit, "mg/dL"}}},
            Case{"EmptyAgeIsMissing",
                 {"1097=#0", "1090=1.0", "1092=#2", "1091=20", "1098=#1", "1093=4.0", "1095=#1", "calculate"},
                 {{ctl::Result, ""}}},
            Case{"ResetEmptiesInputsKeepsChoices",
                 kPatient + QStringList{"1097=#1", "1143=on", "calculate", "reset"},
                 {{ctl::Age, ""},
                  {ctl::Creatinine, ""},
                  {ctl::Nitrogen, ""},
                  {ctl::Albumin, ""},
                  {ctl::Result, ""},
                  {ctl::CreatinineUnits, "mg/dl"},
                  {ctl::Gender, "Female"}}},
            // Slot 0 urea nitrogen unit, 1 creatinine unit, 2 albumin unit.
            Case{"SavedUnitsShownAndUsed",
                 {"1097=#0", "1089=60", "1090=1.0", "1091=20", "1093=4.0", "calculate"},
                 {{ctl::NitrogenUnit, "mg/dL"},
                  {ctl::CreatinineUnits, "mg/dl"},
                  {ctl::AlbuminUnits, "g/dL"},
                  {ctl::Result, "77"}},
                 {1, 2, 1},
                 {1, 2, 1}},
            Case{"PickedUnitsHandedBack",
                 {"1098=#0", "1092=#1", "1095=#3"},
                 {{ctl::AlbuminUnits, "ug/dL"}},
                 {1, 2, 1},
                 {0, 1, 3}},
            // A urea unit is never saved as the urea nitrogen unit.
            Case{"UreaUnitNotSaved",
                 {"1094=#1", "1098=#2"},
                 {{ctl::NitrogenUnit, "g/l"}},
                 {1, 0, 0},
                 {1, 0, 0}},
            Case{"ForeignSavedUnitsFallBack", {}, {{ctl::NitrogenUnit, "mmol/l"}}, {2, 0, 0}, {0, 0, 0}},
        })),
    CaseName{});

TEST(SixVariableFormOpening, ListsAndDefaults)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(entries(*form, ctl::NitrogenChoice), (QStringList{"BUN", "Urea"}));
    EXPECT_EQ(form->itemText(ctl::NitrogenChoice), QStringLiteral("BUN"));
    EXPECT_EQ(entries(*form, ctl::NitrogenUnit), (QStringList{"mmol/l", "mg/dL"}));
    EXPECT_EQ(entries(*form, ctl::Gender), (QStringList{"Male", "Female"}));
    EXPECT_EQ(form->item<QComboBox>(ctl::Gender)->currentIndex(), -1) << "no sex is assumed";
    EXPECT_FALSE(form->item<QCheckBox>(ctl::Black)->isChecked());
}

// The nitrogen unit list always offers and shows the units of what the field holds, so the unit
// shown is the unit Calculate reads.
TEST(SixVariableFormNitrogenSwitch, UnitListFollowsBunOrUrea)
{
    auto form = openForm(kId, {1, 0, 0});
    auto& levey = static_cast<CLevey&>(*form);

    applyAll(*form, {"1094=#1"});
    EXPECT_EQ(entries(*form, ctl::NitrogenUnit), (QStringList{"mmol/l", "mg/dL", "g/l"}));
    EXPECT_EQ(form->itemText(ctl::NitrogenUnit), QStringLiteral("mmol/l")); // urea opens in mmol/l
    applyAll(*form, {"1098=#2"});
    EXPECT_EQ(levey.urea.selectedUnit, 2);
    EXPECT_EQ(levey.bun.selectedUnit, 1);

    applyAll(*form, {"1094=#0"});
    EXPECT_EQ(entries(*form, ctl::NitrogenUnit), (QStringList{"mmol/l", "mg/dL"}));
    EXPECT_EQ(form->itemText(ctl::NitrogenUnit), QStringLiteral("mg/dL"));
    applyAll(*form, {"1098=#0"});
    EXPECT_EQ(levey.bun.selectedUnit, 0);
    EXPECT_EQ(levey.urea.selectedUnit, 2);
}

// Switching BUN and urea never changes the unit under a number already typed: 20 mg/dL stays
// 20 mg/dL (of urea now, as the user said), and a number whose unit the other list lacks goes.
TEST(SixVariableFormNitrogenSwitch, KeepsTheUnitOfATypedNumber)
{
    auto form = openForm(kId, {1, 0, 0});
    applyAll(*form, {"1091=20", "1094=#1"});
    EXPECT_EQ(form->itemText(ctl::NitrogenUnit), QStringLiteral("mg/dL"));
    EXPECT_EQ(form->itemText(ctl::Nitrogen), QStringLiteral("20"));
    applyAll(*form, {"1098=#2", "1094=#0"});
    EXPECT_EQ(form->itemText(ctl::Nitrogen), QString()) << "BUN has no g/l";
    EXPECT_EQ(form->itemText(ctl::NitrogenUnit), QStringLiteral("mg/dL"));
}

} // namespace
