// The worked values of the fixes for wrong, stale and mislabelled numbers, through quorvane-cli calc:
// what a script sees is what the form shows.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

struct SafetyCase {
    friend void PrintTo(const SafetyCase& c, std::ostream* os) { *os << c.name; }

    const char* name;
    QStringList args;                                       // after "calc"
    std::vector<std::pair<const char*, const char*>> shown; // item, its text ("" for an emptied result)
    std::vector<int> savedBack{};                           // the first slots as handed back
    std::vector<int> missing{};                             // items the hints name as missing
};

class SafetyCalc : public ::testing::TestWithParam<SafetyCase> {};

TEST_P(SafetyCalc, ShowsTheSoundValue)
{
    const SafetyCase& c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + c.args);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = QJsonDocument::fromJson(run.out).object();
    for (const auto& [item, text] : c.shown)
        EXPECT_EQ(shownAt(form, QLatin1String(item)), QString::fromUtf8(text))
            << "item " << item << " in " << run.out.toStdString();
    const QJsonArray saved = form.value(QLatin1String("saved")).toArray();
    for (std::size_t k = 0; k < c.savedBack.size(); ++k)
        EXPECT_EQ(saved[qsizetype(k)].toInt(), c.savedBack[k]) << "slot " << k;
    std::vector<int> missing;
    for (const QJsonValue& hint : form.value(QLatin1String("hints")).toArray())
        if (hint.toObject().value(QLatin1String("kind")).toString() == QLatin1String("missing"))
            missing.push_back(hint.toObject().value(QLatin1String("item")).toInt());
    EXPECT_EQ(missing, c.missing) << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    WorkedValues, SafetyCalc,
    ::testing::Values(
        SafetyCase{
            "BmiInPoundsAndInches", {"0", "--saved", "1,1", "1010=154", "1012=69"}, {{"1110", "22.7"}}},
        SafetyCase{"BmiInFeet", {"0", "--saved", "0,2", "1010=70", "1012=5.75"}, {{"1110", "22.8"}}},
        SafetyCase{"BmiDecimalComma", {"0", "1010=70,5", "1012=175"}, {{"1110", "23.0"}}},
        SafetyCase{"BmiHeightMissingAfterAResult",
                   {"0", "1010=70", "1012=175", "calculate", "1012=", "calculate"},
                   {{"1110", ""}},
                   {},
                   {1012}},
        SafetyCase{"CockcroftAgeZero",
                   {"2", "1047=#0", "1037=0", "1010=70", "1039=100"},
                   {{"1046", ""}},
                   {},
                   {1037}},
        SafetyCase{"CalciumWithoutAlbumin", {"8", "1089=2.0"}, {{"1117", ""}}, {}, {1090}},
        SafetyCase{"CalciumResultUnitPickedAfterCalculate",
                   {"8", "1089=2.0", "1090=30", "calculate", "1094=#1"},
                   {{"1117", "8.80 "}, {"1094", "mg/dl"}}},
        SafetyCase{"GradientAtSeaLevelByDefault",
                   {"6", "--saved", "1,1,0,1", "1077=80", "1078=40"},
                   {{"1087", "20"}, {"1079", "0"}}},
        SafetyCase{"GradientInKpaWithADecimal",
                   {"6", "--saved", "0,0,0,0", "1077=12", "1078=5.3"},
                   {{"1087", "1.3"}}},
        SafetyCase{"QtcInSecondsWithThreeDecimals",
                   {"19", "--saved", "1,1,0", "1089=400", "1090=800"},
                   {{"1146", "0.447"}}},
        // VO2 stays the whole body's; the output is divided once by the BSA typed.
        SafetyCase{"FickPerSquareMetrePickedTwice",
                   {"22", "1099=#1", "1099=#1", "1094=2.2", "1091=15", "1090=98", "1092=70"},
                   {{"1089", "200"}, {"1093", "1.6"}, {"1098", "mL/min"}, {"1099", "L/min/m2"}}},
        // calc calculates at the end: the emptied inputs are named.
        SafetyCase{"FickResetInThePerSquareMetreMode",
                   {"22", "1148=on", "reset"},
                   {{"1089", "200"}, {"1093", ""}},
                   {},
                   {1091, 1090, 1092, 1094}},
        SafetyCase{
            "GfrLabelledPer173", {"18", "1097=#0", "1089=60", "1090=1.0", "1092=#2"}, {{"1144", "81"}}},
        SafetyCase{"OsmolarFlagSevenIsBun",
                   {"16", "--saved", "1,1,7", "1089=140", "1090=14", "1091=90", "1093=300"},
                   {{"1092", "BUN"}, {"1137", "290.0"}, {"1138", "10.0"}},
                   {1, 1, 1}},
        SafetyCase{"OsmolarWithoutMeasured",
                   {"16", "--saved", "0,0,1", "1089=140", "1090=5", "1091=5"},
                   {{"1137", "290.0"}, {"1138", ""}},
                   {},
                   {1093}},
        SafetyCase{
            "BloodLossStartingHctZero", {"21", "1089=0", "1091=30", "1090=70"}, {{"1092", ""}}, {}, {1089}}),
    [](const ::testing::TestParamInfo<SafetyCase>& info) { return std::string(info.param.name); });

} // namespace
