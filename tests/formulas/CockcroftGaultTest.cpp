#include "formulas/CockcroftGault.h"

#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

using namespace tabletest;
constexpr int Kg = weight::kg, Lb = weight::lb;
constexpr int Umol = creatinine::umolL, MgDl = creatinine::mgDl;
constexpr Sex kNoGender = gender::none, kMale = gender::male, kFemale = gender::female;

using CockcroftRow = Row<CockcroftInput, std::optional<const char*>>;
using CockcroftTest = TableTest<CockcroftInput, std::optional<const char*>>;

TEST_P(CockcroftTest, Clearance)
{
    EXPECT_EQ(CockcroftClearance(input()).text(), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CockcroftTest,
    testing::Values(
        // 100 / 100 x 70 x 1.23 = 86.1
        CockcroftRow{"Man", {"40", "70", "100", Kg, Umol, kMale}, "86"},
        CockcroftRow{"WomanUses1_03", {"40", "70", "100", Kg, Umol, kFemale}, "72"},
        CockcroftRow{"NoGenderSelectedIsMale", {"40", "70", "100", Kg, Umol, kNoGender}, "86"},
        CockcroftRow{"CreatinineInMgPerDl", {"60", "80", "1.2", Kg, MgDl, kMale}, "74"},
        CockcroftRow{"PoundsAndMgPerDl", {"40", "154", "1.13", Lb, MgDl, kMale}, "86"},
        // Published mg/dl form: (140 - 40) x 70 / (72 x 1.0) = 97.2 ml/min.
        CockcroftRow{"PublishedExampleMan", {"40", "70", "1.0", Kg, MgDl, kMale}, "97"},
        CockcroftRow{"AgeAbove140IsNegative", {"150", "70", "100", Kg, Umol, kMale}, "-9"},
        CockcroftRow{"EmptyAgeCountsAsZero", {"", "70", "100", Kg, Umol, kMale}, "121"},
        CockcroftRow{"InfiniteWeightIsNA", {"40", "1e39", "100", Kg, Umol, kMale}, "N/A"},
        CockcroftRow{"EmptyWeightKeepsResult", {"40", "", "100", Kg, Umol, kMale}, std::nullopt},
        CockcroftRow{"TextWeightKeepsResult", {"40", "abc", "100", Kg, Umol, kMale}, std::nullopt},
        CockcroftRow{"EmptyCreatinineKeepsResult", {"40", "70", "", Kg, Umol, kMale}, std::nullopt},
        CockcroftRow{
            "ZeroPointZeroCreatinineKeepsResult", {"40", "70", "0.0", Kg, MgDl, kMale}, std::nullopt},
        CockcroftRow{"NegativeZeroWeightKeepsResult", {"40", "-0", "100", Kg, Umol, kMale}, std::nullopt}),
    RowName{});

// 55 years, 72 kg, 130 umol/l, a man: 57.9 ml/min in every unit pairing.
TEST(CockcroftProperties, SamePatientInEveryUnit)
{
    const double weights[] = {72.0, 72.0 * 2.2046};
    const double creatinines[] = {130.0, 0.130, 130.0 / 88.4, 130.0 / 8.84};
    for (int wu = 0; wu < 2; ++wu)
        for (int cu = 0; cu < 4; ++cu) {
            const CockcroftInput input{"55", typed(weights[wu]), typed(creatinines[cu]), wu, cu, kMale};
            EXPECT_EQ(CockcroftClearance(input), QStringLiteral("58"))
                << "weight unit " << wu << ", creatinine unit " << cu;
        }
}

TEST(CockcroftProperties, MoreCreatinineNeverRaisesClearance)
{
    for (Sex g : {kMale, kFemale}) {
        double previous = 1e9;
        for (int c = 20; c <= 2000; c += 7) {
            const std::optional<QString> result =
                CockcroftClearance({"40", "70", QString::number(c), Kg, Umol, g}).text();
            ASSERT_TRUE(result.has_value());
            const double clearance = shown(*result);
            EXPECT_LE(clearance, previous) << "creatinine " << c;
            previous = clearance;
        }
    }
}

// The weight the clearance uses: age 60 and 100 umol/l give 0.984 ml/min per kg for a man and
// 0.824 for a woman, so each row's clearance follows from the weight named.
struct WeightRow {
    const char* name;
    CockcroftWeight used;
    Sex sex;
    const char* actual;
    const char* ideal;
    int idealUnit;
    std::optional<const char*> clearance;
    const char* shown; // what Copy Result names as the weight used
    bool hint;         // a hint says what the choice did, or why there is no result
};

void PrintTo(const WeightRow& row, std::ostream* os)
{
    *os << row.name;
}

class CockcroftWeightTest : public testing::TestWithParam<WeightRow> {};

TEST_P(CockcroftWeightTest, UsesTheWeightChosen)
{
    const WeightRow& row = GetParam();
    const CockcroftInput input{.age = QStringLiteral("60"),
                               .weight = QString::fromUtf8(row.actual),
                               .creatinine = QStringLiteral("100"),
                               .weightUnit = Kg,
                               .creatinineUnit = Umol,
                               .sex = row.sex,
                               .weightUsed = row.used,
                               .idealWeight = QString::fromUtf8(row.ideal),
                               .idealWeightUnit = row.idealUnit};
    const std::optional<QString> clearance = CockcroftClearance(input).text();
    if (row.clearance)
        EXPECT_EQ(clearance, QString::fromUtf8(*row.clearance));
    else
        EXPECT_EQ(clearance, std::nullopt);
    const CockcroftWeightUsed used = CockcroftWeightOf(input);
    EXPECT_EQ(used.shown, QString::fromUtf8(row.shown));
    EXPECT_EQ(!used.hint.isEmpty(), row.hint) << used.hint.toStdString();
    // Never a silent fall-back: no result exactly when the hint refuses.
    EXPECT_EQ(used.refused, !row.clearance.has_value());
    EXPECT_EQ(used.kg.has_value(), row.clearance.has_value());
}

constexpr CockcroftWeight Actual = CockcroftWeight::Actual, Ideal = CockcroftWeight::Ideal,
                          Adjusted = CockcroftWeight::Adjusted;

INSTANTIATE_TEST_SUITE_P(
    Cases, CockcroftWeightTest,
    testing::Values(
        // A man of 175 cm: PBW 70.566 kg; with 100 kg actual the adjusted weight is 82.3 kg.
        WeightRow{"ActualIgnoresTheIdeal", Actual, kMale, "100", "70.566", Kg, "98", "Actual 100 kg", false},
        WeightRow{"Ideal", Ideal, kMale, "100", "70.566", Kg, "69", "Ideal 70.6 kg", false},
        WeightRow{"AdjustedWorkedValue", Adjusted, kMale, "100", "70.566", Kg, "81", "Adjusted 82.3 kg",
                  false},
        // The same ideal weight typed in pounds.
        WeightRow{"IdealInPounds", Ideal, kMale, "100", "155.57", Lb, "69", "Ideal 70.6 kg", false},
        // A woman of 165 cm: PBW 57.0 kg; 90 kg actual gives 57 + 0.4 x 33 = 70.2 kg.
        WeightRow{"AdjustedWoman", Adjusted, kFemale, "90", "57.0", Kg, "58", "Adjusted 70.2 kg", false},
        WeightRow{"IdealWoman", Ideal, kFemale, "90", "57.0", Kg, "47", "Ideal 57 kg", false},
        // At or below the ideal weight there is nothing to adjust: the actual weight is used, said so.
        WeightRow{"AdjustedBelowIdealIsActual", Adjusted, kMale, "60", "70.566", Kg, "59",
                  "Adjusted = actual 60 kg", true},
        WeightRow{"AdjustedAtIdealIsActual", Adjusted, kMale, "70", "70", Kg, "69", "Adjusted = actual 70 kg",
                  true},
        // The ideal weight as chosen, with a word that it is above the actual one.
        WeightRow{"IdealAboveActualIsNamed", Ideal, kMale, "60", "70.566", Kg, "69", "Ideal 70.6 kg", true},
        // No ideal weight known: no result, never the actual weight instead.
        WeightRow{"IdealWithoutIdealWeight", Ideal, kMale, "100", "", Kg, std::nullopt, "Ideal", true},
        WeightRow{"AdjustedWithoutIdealWeight", Adjusted, kMale, "100", "", Kg, std::nullopt, "Adjusted",
                  true},
        WeightRow{"IdealWeightNotANumber", Ideal, kMale, "100", "abc", Kg, std::nullopt, "Ideal", true},
        WeightRow{"IdealWeightNegative", Adjusted, kMale, "100", "-5", Kg, std::nullopt, "Adjusted", true}),
    [](const testing::TestParamInfo<WeightRow>& info) { return std::string(info.param.name); });

TEST(CockcroftWorking, NamesTheWeightUsedAndHowItWasFound)
{
    Working working;
    CockcroftClearance({.age = QStringLiteral("60"),
                        .weight = QStringLiteral("100"),
                        .creatinine = QStringLiteral("100"),
                        .sex = kMale,
                        .weightUsed = CockcroftWeight::Adjusted,
                        .idealWeight = QStringLiteral("70.566")},
                       &working);
    EXPECT_TRUE(working.lines().contains(
        QString::fromUtf8("Weight used: adjusted 82.3 kg = IBW 70.6 + 0.4 \u00D7 (100 \u2212 70.6)")))
        << working.lines().join(u'\n').toStdString();
    // The clearance step multiplies by the adjusted weight, not the typed one.
    EXPECT_TRUE(
        working.lines().filter(QStringLiteral("CrCl = ")).join(u'\n').contains(QStringLiteral("82.3")))
        << working.lines().join(u'\n').toStdString();
}

} // namespace
