/*
 * Passes QT and R-R intervals to CorrectedQT as typed text with unit indexes and compares the text
 * it shows, so parsing, conversion, Bazett's QT / sqrt(RR in seconds) and rounding are tested
 * together. A table covers the result units and the empty, zero and negative inputs, and a single
 * example starts from a heart rate. The last test types the same two intervals in each pairing of
 * units and expects one answer.
 */
#include "formulas/QTcBazett.h"

#include "quantities/NumberText.h"
#include "quantities/Result.h"
#include "tests/formulas/TableTest.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <tuple>

namespace {

// Indexes into the units of EcgIntervalResult, whose factors are read with the same numbers
// further down, so they must follow that record's order. A box is 40 ms: 10 boxes are 400 ms.
constexpr int kS = 0;
constexpr int kMs = 1;
constexpr int kBox = 2;

struct QTcRow : tabletest::NamedRow {
    const char* qt;
    int qtUnit;
    const char* rr;
    int rrUnit;
    int resultUnit;
    const char* expected;
};

class QTcTable : public ::testing::TestWithParam<QTcRow> {};

TEST_P(QTcTable, ShowsCorrectedQT)
{
    const QTcRow& row = GetParam();
    const QString text = CorrectedQT({QString::fromLatin1(row.qt), row.qtUnit, QString::fromLatin1(row.rr),
                                      row.rrUnit, row.resultUnit})
                             .shown();
    EXPECT_EQ(text, QString::fromLatin1(row.expected));
}

// 0.4 / sqrt(0.8) = 0.4472 s, which is 447.21 ms or 11.18 boxes. An empty QT counts as 0 and gives
// 0.00, but an R-R that is empty, zero or negative cannot be used under the root as a divisor and
// gives N/A.
INSTANTIATE_TEST_SUITE_P(
    Bazett, QTcTable,
    ::testing::Values(QTcRow{"QT400ms_RR800ms_InSeconds", "400", kMs, "800", kMs, kS, "0.447"},
                      QTcRow{"QT400ms_RR800ms_InMs", "400", kMs, "800", kMs, kMs, "447.21"},
                      QTcRow{"QT400ms_RR800ms_InBoxes", "400", kMs, "800", kMs, kBox, "11.18"},
                      QTcRow{"RROneSecond_NoCorrection", "0.36", kS, "1", kS, kMs, "360.00"},
                      QTcRow{"InBoxes_QT10_RR20", "10", kBox, "20", kBox, kMs, "447.21"},
                      QTcRow{"QTEmpty_Zero", "", kMs, "800", kMs, kMs, "0.00"},
                      QTcRow{"RRZero_NA", "400", kMs, "0", kMs, kMs, "N/A"},
                      QTcRow{"RREmpty_NA", "400", kMs, "", kMs, kMs, "N/A"},
                      QTcRow{"RRNegative_NA", "400", kMs, "-800", kMs, kMs, "N/A"},
                      QTcRow{"BothEmpty_NA", "", kMs, "", kMs, kMs, "N/A"}),
    tabletest::RowName{});

// The form takes the R-R interval, not the heart rate: 107 beats/min is an R-R of 60000/107 ms.
TEST(QTc, PublishedBazettExample)
{
    const QString rr = QString::number(60000.0 / 107.0, 'f', 2); // "560.75"
    const QString text = CorrectedQT({QStringLiteral("354"), kMs, rr, kMs, kMs}).shown();
    EXPECT_EQ(text, QStringLiteral("472.74"));
    EXPECT_EQ(std::lround(TextToFloat(text)), 473);
}

// QT 400 ms and RR 800 ms typed in every unit combination read the same 447.21 ms.
using UnitPair = std::tuple<int, int>; // QT unit, RR unit

class QTcUnits : public ::testing::TestWithParam<UnitPair> {};

TEST_P(QTcUnits, SameIntervalsSameQTc)
{
    const auto [qtUnit, rrUnit] = GetParam();
    const EcgIntervalResult interval;
    // 0.4 and 0.8 are seconds. The factor of the chosen unit turns 0.4 into 0.4 s, 400 ms or 10
    // boxes before it is typed.
    const QString text = CorrectedQT({tabletest::typedIn(0.4, interval.factors[qtUnit]), qtUnit,
                                      tabletest::typedIn(0.8, interval.factors[rrUnit]), rrUnit, kMs})
                             .shown();
    EXPECT_EQ(text, QStringLiteral("447.21"));
}

// Three units for each interval give nine tests.
INSTANTIATE_TEST_SUITE_P(EveryUnit, QTcUnits,
                         ::testing::Combine(::testing::Range(0, 3), ::testing::Range(0, 3)),
                         [](const ::testing::TestParamInfo<UnitPair>& info) {
                             const EcgIntervalResult interval;
                             // The unit names become part of the test name, so they may hold only
                             // characters that gtest allows there.
                             return (QStringLiteral("QT_") + interval.unitNames[std::get<0>(info.param)] +
                                     QStringLiteral("_RR_") + interval.unitNames[std::get<1>(info.param)])
                                 .toStdString();
                         });

} // namespace
