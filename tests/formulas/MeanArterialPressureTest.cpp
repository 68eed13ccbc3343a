// Mean arterial pressure: the worked values in each unit, the units mixed, the systolic below the
// diastolic, and the sepsis target's edge.
#include "formulas/MeanArterialPressure.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr int kPa = 0;
constexpr int mmHg = 1;

struct MapRow {
    const char* name;
    MeanArterialPressureInput input;
    const char* map;
    bool below = false;
};

class MeanArterialPressureCases : public ::testing::TestWithParam<MapRow> {};

TEST_P(MeanArterialPressureCases, MeanIsTheDiastolicAndAThirdOfThePulsePressure)
{
    const FormulaResult out = MeanArterialPressure(GetParam().input);
    EXPECT_EQ(out.shown(), QString::fromUtf8(GetParam().map));
    EXPECT_EQ(!out.why().isEmpty(), GetParam().below);
}

INSTANTIATE_TEST_SUITE_P(
    Values, MeanArterialPressureCases,
    ::testing::Values(
        MapRow{"MmHg", {QStringLiteral("120"), mmHg, QStringLiteral("80"), mmHg, mmHg}, "93.3"},
        MapRow{"KPa", {QStringLiteral("16"), kPa, QStringLiteral("10.7"), kPa, kPa}, "12.47"},
        MapRow{"KPaShownInMmHg", {QStringLiteral("16"), kPa, QStringLiteral("10.7"), kPa, mmHg}, "93.5"},
        MapRow{"MixedUnits", {QStringLiteral("120"), mmHg, QStringLiteral("10.665"), kPa, mmHg}, "93.3"},
        MapRow{"EqualPressures", {QStringLiteral("60"), mmHg, QStringLiteral("60"), mmHg, mmHg}, "60.0"},
        MapRow{"SystolicBelowDiastolic",
               {QStringLiteral("70"), mmHg, QStringLiteral("90"), mmHg, mmHg},
               "",
               true},
        MapRow{"NoDiastolic", {QStringLiteral("120"), mmHg, QString(), mmHg, mmHg}, ""},
        MapRow{"UnitOutsideTheList", {QStringLiteral("120"), 7, QStringLiteral("80"), mmHg, mmHg}, "N/A"},
        MapRow{"ResultUnitOutsideTheList",
               {QStringLiteral("120"), mmHg, QStringLiteral("80"), mmHg, -1},
               "N/A"}),
    [](const ::testing::TestParamInfo<MapRow>& info) { return std::string(info.param.name); });

TEST(MeanArterialPressure, WorkingShowsTheMeanInTheResultUnit)
{
    Working w;
    MeanArterialPressure({QStringLiteral("120"), mmHg, QStringLiteral("80"), mmHg, mmHg}, &w);
    ASSERT_FALSE(w.lines().isEmpty());
    EXPECT_TRUE(w.lines().join(QLatin1Char('\n')).contains(QStringLiteral("= 93.3 mmHg")))
        << w.lines().join(QLatin1Char('|')).toStdString();
}

TEST(MeanArterialPressure, SepsisTargetIsSixtyFive)
{
    EXPECT_EQ(MapCategory(64.9)->severity, Severity::Abnormal);
    EXPECT_EQ(MapCategory(65.0)->severity, Severity::Note);
    EXPECT_EQ(MapCategory(std::nan("")), std::nullopt);
}

} // namespace
