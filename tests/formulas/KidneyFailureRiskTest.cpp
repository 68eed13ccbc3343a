// The kidney failure risk equation: the worked values in both regions and both ACR units, what is
// missing, the population flag at eGFR 60, and the guideline thresholds at their edges. Expected
// values were computed in double precision from the published coefficients.
#include "formulas/KidneyFailureRisk.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

constexpr int mgPerG = 0, mgPerMmol = 1;

struct KfreRow : NamedRow {
    KidneyFailureRiskInput input;
    const char* twoYear;
    const char* fiveYear;
    bool abovePopulation = false;
};

class KfreCases : public testing::TestWithParam<KfreRow> {};

TEST_P(KfreCases, TwoAndFiveYearRisks)
{
    const FormulaResult out = KidneyFailureRisk(GetParam().input);
    EXPECT_EQ(out.shown(KidneyFailureRiskResult::TwoYear), text(GetParam().twoYear));
    EXPECT_EQ(out.shown(KidneyFailureRiskResult::FiveYear), text(GetParam().fiveYear));
    EXPECT_EQ(out.has(KidneyFailureRiskCondition::EgfrAbovePopulation), GetParam().abovePopulation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KfreCases,
    testing::Values(
        // Tangri 2011, North America: 8.63 and 24.56.
        KfreRow{
            {"WorkedManNorthAmerica"}, {"60", male, "30", "300", mgPerG, kfre::northAmerica}, "8.6", "24.6"},
        // Tangri 2016 recalibration: 5.86 and 20.86.
        KfreRow{{"WorkedManElsewhere"}, {"60", male, "30", "300", mgPerG, kfre::elsewhere}, "5.9", "20.9"},
        // 300 mg/g is 33.94 mg/mmol.
        KfreRow{
            {"AcrInMgPerMmol"}, {"60", male, "30", "33.9367", mgPerMmol, kfre::northAmerica}, "8.6", "24.6"},
        // Female and older, G3a A2: 0.38 and 1.17.
        KfreRow{{"Woman70G3aA2"}, {"70", female, "45", "30", mgPerG, kfre::northAmerica}, "0.4", "1.2"},
        // G5 A3: 46.03 and 90.82.
        KfreRow{{"Man55G5A3Elsewhere"}, {"55", male, "15", "1000", mgPerG, kfre::elsewhere}, "46.0", "90.8"},
        KfreRow{{"EgfrSixtyIsOutsideThePopulation"},
                {"60", male, "60", "300", mgPerG, kfre::northAmerica},
                "0.3",
                "1.0",
                true},
        KfreRow{
            {"EgfrJustUnderSixty"}, {"60", male, "59.9", "300", mgPerG, kfre::northAmerica}, "0.3", "1.0"},
        KfreRow{{"NoRegionPicked"}, {"60", male, "30", "300", mgPerG, kfre::none}, "", ""},
        KfreRow{{"NoSexPicked"}, {"60", gender::none, "30", "300", mgPerG, kfre::elsewhere}, "", ""},
        KfreRow{{"NoAcr"}, {"60", male, "30", "", mgPerG, kfre::elsewhere}, "", ""},
        KfreRow{{"NoEgfr"}, {"60", male, "0", "300", mgPerG, kfre::elsewhere}, "", ""},
        KfreRow{{"NegativeAcrIsNA"}, {"60", male, "30", "-5", mgPerG, kfre::elsewhere}, "N/A", "N/A"},
        KfreRow{{"AcrUnitOutsideTheList"}, {"60", male, "30", "300", 7, kfre::elsewhere}, "N/A", "N/A"}),
    RowName{});

TEST(KidneyFailureRisk, WorkingNamesTheRegionAndTheSource)
{
    Working w;
    KidneyFailureRisk({"60", male, "30", "300", mgPerG, kfre::elsewhere}, &w);
    const QString all = w.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("= 20.9 % (elsewhere)"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("Tangri"))) << all.toStdString();
}

struct ThresholdRow : NamedRow {
    std::optional<Category> (*category)(double);
    double percent;
    Severity severity;
};

class KfreThresholds : public testing::TestWithParam<ThresholdRow> {};

TEST_P(KfreThresholds, OverTheThresholdOnly)
{
    const std::optional<Category> c = GetParam().category(GetParam().percent);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->severity, GetParam().severity) << c->text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Edges, KfreThresholds,
    testing::Values(ThresholdRow{{"TwoYear10"}, &KidneyFailureTwoYearCategory, 10.0, Severity::Note},
                    ThresholdRow{{"TwoYear10_1"}, &KidneyFailureTwoYearCategory, 10.1, Severity::Abnormal},
                    ThresholdRow{{"TwoYear40"}, &KidneyFailureTwoYearCategory, 40.0, Severity::Abnormal},
                    ThresholdRow{{"TwoYear40_1"}, &KidneyFailureTwoYearCategory, 40.1, Severity::Critical},
                    ThresholdRow{{"FiveYear5"}, &KidneyFailureFiveYearCategory, 5.0, Severity::Note},
                    ThresholdRow{{"FiveYear5_1"}, &KidneyFailureFiveYearCategory, 5.1, Severity::Abnormal}),
    RowName{});

TEST(KidneyFailureRisk, NoCategoryForANumberThatIsNone)
{
    EXPECT_EQ(KidneyFailureTwoYearCategory(std::nan("")), std::nullopt);
    EXPECT_EQ(KidneyFailureFiveYearCategory(-1.0), std::nullopt);
}

} // namespace
