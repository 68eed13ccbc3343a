// quorvane-cli calc and Cockcroft-Gault's ideal weight box: read only for the ideal and the adjusted
// weight, so a script that leaves a stale or mistyped ideal weight beside the actual weight gets the
// result and no hint about it.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct IdealBoxRun {
    friend void PrintTo(const IdealBoxRun& c, std::ostream* os) { *os << c.name; }

    const char* name;
    const char* weightUsed;
    const char* ideal;
    const char* result;
    std::vector<std::pair<int, const char*>> hints; // item and kind, in order
    const char* category;
};

class CockcroftIdealBoxCalc : public ::testing::TestWithParam<IdealBoxRun> {};

TEST_P(CockcroftIdealBoxCalc, ReadsTheBoxOnlyForTheWeightsThatUseIt)
{
    const IdealBoxRun& c = GetParam();
    const CliResult run = runCli({QStringLiteral("calc"), QStringLiteral("cockcroft-gault"),
                                  QStringLiteral("age=60"), QStringLiteral("weight=100"),
                                  QStringLiteral("plasma-creatinine=100"), QStringLiteral("gender=male"),
                                  QStringLiteral("weight-used=") + QString::fromUtf8(c.weightUsed),
                                  QStringLiteral("ideal-weight=") + QString::fromUtf8(c.ideal)});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(shownAt(form, QStringLiteral("1046")), QString::fromUtf8(c.result)) << run.out.toStdString();
    std::vector<std::pair<int, QString>> hints;
    for (const QJsonValue& hint : form.value(QLatin1String("hints")).toArray())
        hints.emplace_back(hint.toObject().value(QLatin1String("item")).toInt(),
                           hint.toObject().value(QLatin1String("kind")).toString());
    std::vector<std::pair<int, QString>> expected;
    for (const auto& [item, kind] : c.hints)
        expected.emplace_back(item, QString::fromUtf8(kind));
    EXPECT_EQ(hints, expected) << run.out.toStdString();
    EXPECT_EQ(form.value(QLatin1String("categories")).toObject().value(QLatin1String("1046")).toString(),
              QString::fromUtf8(c.category))
        << run.out.toStdString();
}

// Male, 60 years, 100 kg, creatinine 100 umol/l: 98 ml/min with the actual weight.
const char* const kNormal = "Dosing band \u226590 ml/min: normal";

INSTANTIATE_TEST_SUITE_P(
    Cases, CockcroftIdealBoxCalc,
    ::testing::Values(
        IdealBoxRun{"ActualWithWords", "actual", "abc", "98", {}, kNormal},
        IdealBoxRun{"ActualWithAnImplausibleWeight", "actual", "600", "98", {}, kNormal},
        IdealBoxRun{"ActualWithAnImpossibleWeight", "actual", "-5", "98", {}, kNormal},
        IdealBoxRun{"IdealWithWords", "ideal", "abc", "", {{2002, "not-a-number"}}, ""},
        IdealBoxRun{"IdealWithoutOne", "ideal", "", "", {{2002, "missing"}}, ""},
        IdealBoxRun{"AdjustedWithAnImplausibleWeight",
                    "adjusted",
                    "600",
                    "98",
                    {{2002, "implausible"}, {2001, "not-applicable"}},
                    "Check the inputs"},
        // 100 kg against the ideal 70: 70 + 0.4 x 30 = 82 kg, 80 / 100 x 82 x 1.23 = 80.7.
        IdealBoxRun{"AdjustedWithAnIdealWeight", "adjusted", "70", "81", {}, "Dosing band 60\u201389: mild"}),
    [](const ::testing::TestParamInfo<IdealBoxRun>& info) { return std::string(info.param.name); });

} // namespace
