#include "formulas/Mdrd6.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;
constexpr int kBun = 0, kUrea = 1;

using SixVariableRow = Row<SixVariableGfrInput>;
using SixVariableGfrTest = TableTest<SixVariableGfrInput>;

TEST_P(SixVariableGfrTest, Estimate)
{
    EXPECT_EQ(SixVariableGfr(input()).shown(), expected());
}

constexpr int mgDl = creatinine::mgDl, gDl = albumin::gDl;
constexpr int bunMmol = bun::mmolL, bunMg = bun::mgDl, ureaMmol = urea::mmolL, ureaMg = urea::mgDl;
constexpr Sex man = gender::male, woman = gender::female;
constexpr bool black = true, other = false;

INSTANTIATE_TEST_SUITE_P(
    Cases, SixVariableGfrTest,
    testing::Values(
        // Columns: age, creatinine, nitrogen and albumin texts; creatinine unit, "BUN"/"Urea" choice,
        // BUN unit, urea unit, albumin unit; gender; black race.
        SixVariableRow{"Man", {"60", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, man, other}, "77"},
        SixVariableRow{"BlackMan", {"60", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, man, black}, "91"},
        SixVariableRow{"Woman", {"60", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, woman, other}, "59"},
        // float(float(e x 1.18) x 0.762)
        SixVariableRow{
            "BlackWoman", {"60", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, woman, black}, "69"},
        // Only index 0 of the gender list is a man.
        SixVariableRow{"NoGenderSelectedIsFemale",
                       {"60", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, gender::none, other},
                       "59"},
        SixVariableRow{"CreatinineInUmol",
                       {"60", "88.4", "20", "4.0", creatinine::umolL, kBun, bunMg, 0, gDl, man, other},
                       "77"},
        // Urea and urea nitrogen in mmol/l are the same amount: 15 mmol/l is 42.0 mg/dL of BUN.
        SixVariableRow{
            "UreaInMmol", {"60", "1.0", "15", "4.0", mgDl, kUrea, 0, ureaMmol, gDl, man, other}, "68"},
        SixVariableRow{
            "BunInMmolSameAsUrea", {"60", "1.0", "15", "4.0", mgDl, kBun, bunMmol, 0, gDl, man, other}, "68"},
        // 15 mmol/l of urea weighs 90.09 mg/dL (60.06 g/mol).
        SixVariableRow{
            "UreaInMgPerDl", {"60", "1.0", "90.09", "4.0", mgDl, kUrea, 0, ureaMg, gDl, man, other}, "68"},
        // With urea chosen the BUN record's unit plays no part.
        SixVariableRow{"UreaIgnoresBunUnit",
                       {"60", "1.0", "15", "4.0", mgDl, kUrea, bunMg, ureaMmol, gDl, man, other},
                       "68"},
        SixVariableRow{
            "AnyOtherChoiceIsUrea", {"60", "1.0", "15", "4.0", mgDl, -1, 0, ureaMmol, gDl, man, other}, "68"},
        SixVariableRow{
            "ZeroAlbuminGivesZero", {"60", "1.0", "20", "", mgDl, kBun, bunMg, 0, gDl, man, other}, "0"},
        SixVariableRow{
            "ZeroAgeIsNA", {"0", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, man, other}, "N/A"},
        SixVariableRow{
            "NegativeAgeIsNA", {"-60", "1.0", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, man, other}, "N/A"},
        SixVariableRow{
            "EmptyCreatinineIsNA", {"60", "", "20", "4.0", mgDl, kBun, bunMg, 0, gDl, man, other}, "N/A"},
        SixVariableRow{
            "EmptyNitrogenIsNA", {"60", "1.0", "", "4.0", mgDl, kBun, bunMg, 0, gDl, man, other}, "N/A"},
        SixVariableRow{"ZeroAlbuminAndCreatinineIsNA",
                       {"60", "0", "20", "0", mgDl, kBun, bunMg, 0, gDl, man, other},
                       "N/A"}),
    RowName{});

// Age 60, creatinine 1.5 mg/dl, urea nitrogen 8 mmol/l, albumin 38 g/l: 49.7.
TEST(SixVariableGfrProperties, SamePatientInEveryUnit)
{
    const double creatinineIn[] = {1.5 * 88.4, 1.5 * 0.0884, 1.5, 1.5 * 10};
    const double albuminIn[] = {38, 3.8, 3800, 3800000};
    struct Nitrogen {
        int choice;
        int unit;
        double value;
    };
    const Nitrogen nitrogenIn[] = {{kBun, bun::mmolL, 8},
                                   {kBun, bun::mgDl, 8 * 2.80112},
                                   {kUrea, urea::mmolL, 8},
                                   {kUrea, urea::mgDl, 8 * 6.006},
                                   {kUrea, urea::gL, 8 * 0.06006}};
    for (int cu = 0; cu < 4; ++cu)
        for (int au = 0; au < 4; ++au)
            for (const Nitrogen& n : nitrogenIn) {
                SixVariableGfrInput in;
                in.age = "60";
                in.creatinine = typed(creatinineIn[cu]);
                in.creatinineUnit = cu;
                in.albumin = typed(albuminIn[au]);
                in.albuminUnit = au;
                in.nitrogen = typed(n.value);
                in.nitrogenChoice = n.choice;
                (n.choice == kBun ? in.bunUnit : in.ureaUnit) = n.unit;
                EXPECT_EQ(SixVariableGfr(in), QStringLiteral("50"))
                    << "creatinine unit " << cu << ", albumin unit " << au << ", nitrogen " << n.choice << "/"
                    << n.unit;
            }
}

TEST(SixVariableGfrProperties, MoreCreatinineNeverRaisesEstimate)
{
    for (bool isBlack : {other, black}) {
        double previous = 1e9;
        for (int tenths = 3; tenths <= 150; ++tenths) {
            const SixVariableGfrInput in{
                "60", QString::number(tenths / 10.0), "20", "4.0", mgDl, kBun, bunMg, 0, gDl, man, isBlack};
            const double estimate = shown(SixVariableGfr(in).shown());
            EXPECT_LE(estimate, previous) << "creatinine " << tenths / 10.0;
            previous = estimate;
        }
    }
}

} // namespace
