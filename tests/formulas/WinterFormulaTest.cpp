// Winter's formula: the worked value in mmHg and kPa, the measured PaCO2 against the range at its
// edges (typed in mmHg and in kPa), an HCO3 that is not low, and what is missing.
#include "formulas/WinterFormula.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

constexpr int kPa = 0, mmHg = 1;

struct WinterRow : NamedRow {
    WinterFormulaInput input;
    const char* expected;
    const char* range;
    const char* measured;
};

class WinterCases : public testing::TestWithParam<WinterRow> {};

TEST_P(WinterCases, ExpectedAndMeasured)
{
    const FormulaResult out = WinterFormula(GetParam().input);
    EXPECT_EQ(out.shown(WinterFormulaResult::Expected), text(GetParam().expected));
    EXPECT_EQ(out.shown(WinterFormulaResult::Range), text(GetParam().range));
    EXPECT_EQ(out.shown(WinterFormulaResult::Measured), text(GetParam().measured));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WinterCases,
    testing::Values(WinterRow{{"WorkedHco3_12MmHg"}, {"12", "", mmHg, mmHg}, "26.0", "24.0 to 28.0", ""},
                    WinterRow{{"WorkedHco3_12KPa"}, {"12", "", mmHg, kPa}, "3.5", "3.2 to 3.7", ""},
                    WinterRow{{"UpperEdgeIsWithin"},
                              {"12", "28", mmHg, mmHg},
                              "26.0",
                              "24.0 to 28.0",
                              "Within: appropriate compensation"},
                    WinterRow{{"LowerEdgeIsWithin"},
                              {"12", "24", mmHg, mmHg},
                              "26.0",
                              "24.0 to 28.0",
                              "Within: appropriate compensation"},
                    WinterRow{{"AboveIsAcidosis"},
                              {"12", "28.1", mmHg, mmHg},
                              "26.0",
                              "24.0 to 28.0",
                              "Above: added respiratory acidosis"},
                    WinterRow{{"BelowIsAlkalosis"},
                              {"12", "23.9", mmHg, mmHg},
                              "26.0",
                              "24.0 to 28.0",
                              "Below: added respiratory alkalosis"},
                    // 3.7 kPa is 27.75 mmHg, within; 3.8 kPa (28.5) is above.
                    WinterRow{{"KPaWithin"},
                              {"12", "3.7", kPa, mmHg},
                              "26.0",
                              "24.0 to 28.0",
                              "Within: appropriate compensation"},
                    WinterRow{{"KPaAbove"},
                              {"12", "3.8", kPa, mmHg},
                              "26.0",
                              "24.0 to 28.0",
                              "Above: added respiratory acidosis"},
                    WinterRow{{"Hco3_15HalfMmHg"}, {"15", "", mmHg, mmHg}, "30.5", "28.5 to 32.5", ""},
                    WinterRow{{"Hco3NotLow"}, {"22", "40", mmHg, mmHg}, "N/A", "Not applicable", ""},
                    WinterRow{{"Hco3_21"}, {"21", "", mmHg, mmHg}, "39.5", "37.5 to 41.5", ""},
                    WinterRow{{"NoHco3"}, {"", "30", mmHg, mmHg}, "", "", ""},
                    WinterRow{{"UnitOutsideTheList"}, {"12", "", mmHg, 7}, "N/A", "N/A", ""}),
    RowName{});

TEST(WinterFormula, NotApplicableSaysWhy)
{
    EXPECT_TRUE(WinterFormula({"24", "", mmHg, mmHg})[WinterFormulaResult::Expected].why.contains(
        QStringLiteral("HCO3 24 is not low")));
    EXPECT_TRUE(WinterFormula({"12", "", mmHg, mmHg})[WinterFormulaResult::Expected].why.isEmpty());
}

} // namespace
