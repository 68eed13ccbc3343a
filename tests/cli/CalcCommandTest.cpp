// quorvane-cli calc and batch on the body size forms: the worked values, the printed object, the
// saved slots, and the exit codes.
#include "tests/cli/CliRunner.h"
#include "tests/forms/BodySizeCases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

QJsonObject parse(const QByteArray& line)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    return doc.object();
}

QStringList calcArgs(const bodysize::Case& c)
{
    return QStringList{QStringLiteral("calc"), QString::number(c.form)} + bodysize::steps(c);
}

QString resultOf(const QJsonObject& form, const bodysize::Case& c)
{
    return form.value(QLatin1String("fields"))
        .toObject()
        .value(QString::number(bodysize::resultItem(c.form)))
        .toString();
}

class CalcWorked : public ::testing::TestWithParam<bodysize::Case> {};

struct ErrorRow {
    const char* name;
    QStringList args;
};
class CalcErrors : public ::testing::TestWithParam<ErrorRow> {};

} // namespace

TEST_P(CalcWorked, ShowsTheWorkedValue)
{
    const bodysize::Case& c = GetParam();
    const CliResult run = runCli(calcArgs(c));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(resultOf(parse(run.out), c), QString::fromLatin1(bodysize::shownByForm(c)))
        << run.out.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, CalcWorked, ::testing::ValuesIn(bodysize::kCases),
                         [](const ::testing::TestParamInfo<bodysize::Case>& info) {
                             return bodysize::caseName(info.param);
                         });

TEST(CalcCommand, PrintsTheWholeFormAsOneLine)
{
    const CliResult run = runCli(
        {QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1010=70"), QStringLiteral("1012=175")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("{\"id\":0,\"fields\":{")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("\"hints\":[],\"categories\":{\"1110\":")) << run.out.toStdString();
    EXPECT_TRUE(run.out.endsWith("]}\n"));
    EXPECT_EQ(run.out.count('\n'), 1);
    const QJsonObject form = parse(run.out);
    const QJsonObject fields = form.value(QLatin1String("fields")).toObject();
    EXPECT_EQ(fields.keys(),
              (QStringList{QStringLiteral("1010"), QStringLiteral("1012"), QStringLiteral("1110")}))
        << "edit boxes and the visible result field, never the labels";
    EXPECT_EQ(fields.value(QLatin1String("1110")).toString(), QStringLiteral("22.9"))
        << "Calculate ran once by itself";
    const QJsonObject weightList =
        form.value(QLatin1String("lists")).toObject().value(QLatin1String("1011")).toObject();
    EXPECT_EQ(weightList.value(QLatin1String("text")).toString(), QStringLiteral("kg"));
    EXPECT_EQ(weightList.value(QLatin1String("sel")).toInt(), 0);
    EXPECT_EQ(weightList.value(QLatin1String("items")).toArray(),
              (QJsonArray{QStringLiteral("kg"), QStringLiteral("lb")}));
    EXPECT_TRUE(form.value(QLatin1String("checks")).toObject().isEmpty());
    EXPECT_EQ(form.value(QLatin1String("saved")).toArray().size(), 10);
}

// A missing input empties its result ("", not the previous text) and is named; text that is not a
// plain number is named with how it was read.
TEST(CalcCommand, PrintsTheHints)
{
    const CliResult run =
        runCli({QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1010=70"),
                QStringLiteral("1012=175"), QStringLiteral("calculate"), QStringLiteral("1010=70kg"),
                QStringLiteral("1012="), QStringLiteral("calculate")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = parse(run.out);
    EXPECT_EQ(form.value(QLatin1String("fields")).toObject().value(QLatin1String("1110")),
              QJsonValue(QString()));
    EXPECT_EQ(form.value(QLatin1String("hints")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("item"), 1010},
                                      {QStringLiteral("kind"), QStringLiteral("not-a-number")},
                                      {QStringLiteral("text"),
                                       QString::fromUtf8("Weight: \u201c70kg\u201d read as 70 kg.")}},
                          QJsonObject{{QStringLiteral("item"), 1012},
                                      {QStringLiteral("kind"), QStringLiteral("missing")},
                                      {QStringLiteral("text"), QStringLiteral("Height is missing.")}}}));
}

// An implausible value is a hint of its own kind; the result still shows, with the working that
// produced it, but its category line asks for the inputs to be checked.
TEST(CalcCommand, PrintsImplausibleHintsCategoriesAndTheWorking)
{
    const CliResult run = runCli({QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1010=700"),
                                  QStringLiteral("1012=175")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = parse(run.out);
    EXPECT_EQ(form.value(QLatin1String("fields")).toObject().value(QLatin1String("1110")).toString(),
              QStringLiteral("228.6"));
    EXPECT_EQ(
        form.value(QLatin1String("hints")).toArray(),
        (QJsonArray{QJsonObject{{QStringLiteral("item"), 1010},
                                {QStringLiteral("kind"), QStringLiteral("implausible")},
                                {QStringLiteral("text"),
                                 QStringLiteral("Weight 700 kg is implausibly high. Is the unit lb?")}}}));
    EXPECT_EQ(form.value(QLatin1String("categories")).toObject(),
              (QJsonObject{{QStringLiteral("1110"), QStringLiteral("Check the inputs")}}));
    const QJsonArray working = form.value(QLatin1String("working")).toArray();
    ASSERT_GE(working.size(), 4);
    EXPECT_TRUE(working.contains(QStringLiteral("Weight: 700 kg")));
    EXPECT_TRUE(working.contains(QStringLiteral("Result: BMI = 228.6 kg/m2")));
}

TEST(CalcCommand, ListsTakeOnlyEntryNumbers)
{
    const CliResult run = runCli({QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1011=lb")});
    EXPECT_EQ(run.exitCode, 2);
    // The calculator, the step and the list by name, the id beside it.
    EXPECT_TRUE(run.err.contains("Body Mass Index, step '1011=lb': list 'weight unit' (1011) takes #N"))
        << run.err.toStdString();
    // A step is named as it was typed, percent signs and all.
    const CliResult odd = runCli({QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1011=#%1x")});
    EXPECT_EQ(odd.exitCode, 2);
    EXPECT_TRUE(odd.err.contains("'#%1x' is not an entry number of list 'weight unit' (1011)"))
        << odd.err.toStdString();
}

TEST(CalcCommand, TrailingBlanksAreKept)
{
    const CliResult run = runCli({QStringLiteral("calc"), QStringLiteral("14"), QStringLiteral("1092=#0"),
                                  QStringLiteral("1089=175")});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("\"1133\":\"68 \"")) << run.out.toStdString();
}

TEST(CalcCommand, UnitPicksComeBackAsSavedSlots)
{
    const CliResult run =
        runCli({QStringLiteral("calc"), QStringLiteral("1"), QStringLiteral("--saved"),
                QStringLiteral("1,2,2,5"), QStringLiteral("1011=#0"), QStringLiteral("1026=#1")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = parse(run.out);
    const QJsonObject lists = form.value(QLatin1String("lists")).toObject();
    EXPECT_EQ(lists.value(QLatin1String("1013")).toObject().value(QLatin1String("text")).toString(),
              QStringLiteral("feet"));
    EXPECT_EQ(lists.value(QLatin1String("1026")).toObject().value(QLatin1String("sel")).toInt(), 1);
    EXPECT_EQ(form.value(QLatin1String("saved")).toArray(), (QJsonArray{0, 2, 1, 5, 0, 0, 0, 0, 0, 0}))
        << "slot 3 is not the form's and keeps what was handed in";
}

TEST(CalcCommand, SavedChoicesOutsideTheirListsFallBackToZero)
{
    const CliResult run = runCli(
        {QStringLiteral("calc"), QStringLiteral("1"), QStringLiteral("--saved"), QStringLiteral("7,-2,3")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = parse(run.out);
    EXPECT_EQ(form.value(QLatin1String("saved")).toArray(), (QJsonArray{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(form.value(QLatin1String("lists"))
                  .toObject()
                  .value(QLatin1String("1026"))
                  .toObject()
                  .value(QLatin1String("text"))
                  .toString(),
              QStringLiteral("Dubois et al"));
}

TEST(CalcCommand, ResetAndCalculateSteps)
{
    const CliResult run =
        runCli({QStringLiteral("calc"), QStringLiteral("0"), QStringLiteral("1010=70"),
                QStringLiteral("1012=175"), QStringLiteral("calculate"), QStringLiteral("reset")});
    ASSERT_EQ(run.exitCode, 0);
    const QJsonObject fields = parse(run.out).value(QLatin1String("fields")).toObject();
    EXPECT_EQ(fields.value(QLatin1String("1010")).toString(), QString());
    EXPECT_EQ(fields.value(QLatin1String("1110")).toString(), QStringLiteral("22.9"))
        << "no second Calculate after an explicit one; Reset keeps the result";
}

TEST_P(CalcErrors, ExitTwoWithOneLine)
{
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty());
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, CalcErrors,
    ::testing::Values(ErrorRow{"UnknownId", {"99"}}, ErrorRow{"NegativeId", {"-1"}},
                      ErrorRow{"NotACalculator", {"frobnicator"}}, ErrorRow{"UnknownItem", {"0", "4242=1"}},
                      ErrorRow{"ResultFieldIsNotAnInput", {"0", "1110=5"}},
                      ErrorRow{"ListEntryOutOfRange", {"0", "1011=#2"}},
                      ErrorRow{"ListEntryNotANumber", {"0", "1011=#x"}},
                      ErrorRow{"UnknownStep", {"0", "frobnicate"}},
                      ErrorRow{"BadSavedList", {"0", "--saved", "1,x"}},
                      ErrorRow{"TooManySaved", {"0", "--saved", "0,0,0,0,0,0,0,0,0,0,0"}}),
    [](const ::testing::TestParamInfo<ErrorRow>& info) { return std::string(info.param.name); });

// Volume and recovery only: the speed is shown by bench/bench_forms.
TEST(BatchCommand, RunsThousandsOfCasesAndGoesOnAfterABadOne)
{
    constexpr int kRounds = 200;
    QByteArray input;
    std::vector<const bodysize::Case*> expected;
    for (int round = 0; round < kRounds; ++round) {
        for (const bodysize::Case& c : bodysize::kCases) {
            QJsonArray steps;
            for (const QString& s : bodysize::steps(c))
                steps.append(s);
            input += QJsonDocument(
                         QJsonObject{{QStringLiteral("id"), int(c.form)}, {QStringLiteral("steps"), steps}})
                         .toJson(QJsonDocument::Compact) +
                     '\n';
            expected.push_back(&c);
        }
        if (round == 1) {
            input += "{\"id\":0,\"steps\":[\"9999=1\"]}\nnot json\n\n";
            expected.push_back(nullptr);
            expected.push_back(nullptr);
        }
    }
    const CliResult run = runCli({QStringLiteral("batch")}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.split('\n');
    ASSERT_EQ(lines.size(), qsizetype(expected.size()) + 1); // the last line ends with a newline
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QJsonObject out = parse(lines[qsizetype(i)]);
        if (!expected[i]) {
            EXPECT_TRUE(out.contains(QLatin1String("error"))) << lines[qsizetype(i)].toStdString();
            continue;
        }
        ASSERT_EQ(resultOf(out, *expected[i]), QString::fromLatin1(bodysize::shownByForm(*expected[i])))
            << "line " << i;
    }
    EXPECT_GT(expected.size(), 3000u);
}
