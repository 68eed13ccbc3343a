#include "formulas/AlveolarArterialGradient.h"

#include "quantities/Result.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

constexpr int kKPa = 0;
constexpr int kMmHg = 1;
constexpr int kCmH2O = 2;
constexpr int kMetres = 0;
constexpr int kFeet = 1;

struct GradientRow : tabletest::NamedRow {
    const char* pao2;
    int pao2Unit;
    const char* paco2;
    int paco2Unit;
    const char* altitude;
    int altitudeUnit;
    const char* fio2;
    const char* rq;
    int resultUnit;
    const char* expected;
};

AlveolarArterialInput inputOf(const GradientRow& row)
{
    return {QString::fromLatin1(row.pao2),
            row.pao2Unit,
            QString::fromLatin1(row.paco2),
            row.paco2Unit,
            QString::fromLatin1(row.altitude),
            row.altitudeUnit,
            QString::fromLatin1(row.fio2),
            QString::fromLatin1(row.rq),
            row.resultUnit};
}

class GradientTable : public ::testing::TestWithParam<GradientRow> {};

TEST_P(GradientTable, ShowsGradient)
{
    const GradientRow& row = GetParam();
    EXPECT_EQ(AlveolarArterialGradient(inputOf(row)), QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    AlveolarArterialGradient, GradientTable,
    ::testing::Values(
        GradientRow{"SeaLevel_mmHg", "90", kMmHg, "40", kMmHg, "0", kMetres, "21", "0.8", kMmHg, "10"},
        // 372 m: barometric pressure 720.6658 mmHg.
        GradientRow{"Altitude372m_mmHg", "90", kMmHg, "40", kMmHg, "372", kMetres, "21", "0.8", kMmHg, "1"},
        GradientRow{"Altitude372m_kPa", "90", kMmHg, "40", kMmHg, "372", kMetres, "21", "0.8", kKPa, "0.2"},
        GradientRow{"SeaLevel_cmH2O", "90", kMmHg, "40", kMmHg, "0", kMetres, "21", "0.8", kCmH2O, "13"},
        GradientRow{"InputsInKPa_mmHg", "12", kKPa, "5.3", kKPa, "0", kMetres, "21", "0.8", kMmHg, "10"},
        // kPa with one decimal: 10 mmHg is 1.3 kPa.
        GradientRow{"InputsInKPa_kPa", "12", kKPa, "5.3", kKPa, "0", kMetres, "21", "0.8", kKPa, "1.3"},
        // 5280 feet is 1609.27 m; barometric pressure 603.91 mmHg.
        GradientRow{"OneMileInFeet", "60", kMmHg, "40", kMmHg, "5280", kFeet, "21", "0.8", kMmHg, "7"},
        GradientRow{"SlightlyBelowZero_Negative", "100", kMmHg, "40", kMmHg, "0", kMetres, "21", "0.8", kMmHg,
                    "Negative"},
        GradientRow{"QuotientZero_MinusInfinity_Negative", "90", kMmHg, "40", kMmHg, "0", kMetres, "21", "0",
                    kMmHg, "Negative"},
        GradientRow{"QuotientAndPaCO2Zero_NA", "90", kMmHg, "0", kMmHg, "0", kMetres, "21", "0", kMmHg,
                    "N/A"},
        GradientRow{"EverythingEmpty_NA", "", kMmHg, "", kMmHg, "", kMetres, "", "", kMmHg, "N/A"}),
    tabletest::RowName{});

// One patient (PaO2 50 mmHg, PaCO2 40 mmHg, 1000 m, FiO2 30 %, R.Q. 0.8) typed in every unit
// combination: the gradient must not depend on the units the values were typed in.
using UnitCombination = std::tuple<int, int, int, int>; // PaO2, PaCO2, altitude, result unit

class GradientUnits : public ::testing::TestWithParam<UnitCombination> {};

TEST_P(GradientUnits, SamePatientSameGradient)
{
    const auto [pao2Unit, paco2Unit, altitudeUnit, resultUnit] = GetParam();
    const PressureResult pressure;
    const AltitudeResult altitude;
    const double pao2KPa = 50.0 / static_cast<double>(pressure.factors[kMmHg]);
    const double paco2KPa = 40.0 / static_cast<double>(pressure.factors[kMmHg]);

    const QString text =
        AlveolarArterialGradient({tabletest::typedIn(pao2KPa, pressure.factors[pao2Unit]), pao2Unit,
                                  tabletest::typedIn(paco2KPa, pressure.factors[paco2Unit]), paco2Unit,
                                  tabletest::typedIn(1000.0, altitude.factors[altitudeUnit]), altitudeUnit,
                                  QStringLiteral("30"), QStringLiteral("0.8"), resultUnit})
            .shown();

    // 83.55 mmHg = 11.14 kPa = 113.58 cmH20, none near a rounding boundary.
    const char* expected[] = {"11.1", "84", "114"};
    EXPECT_EQ(text, QString::fromLatin1(expected[resultUnit]));
}

std::string unitCombinationName(const ::testing::TestParamInfo<UnitCombination>& info)
{
    const PressureResult pressure;
    const AltitudeResult altitude;
    const auto [pao2Unit, paco2Unit, altitudeUnit, resultUnit] = info.param;
    return (QStringLiteral("PaO2_") + pressure.unitNames[pao2Unit] + QStringLiteral("_PaCO2_") +
            pressure.unitNames[paco2Unit] + QStringLiteral("_Altitude_") + altitude.unitNames[altitudeUnit] +
            QStringLiteral("_Result_") + pressure.unitNames[resultUnit])
        .toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryUnit, GradientUnits,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, 3),
                                            ::testing::Range(0, 2), ::testing::Range(0, 3)),
                         unitCombinationName);

} // namespace
