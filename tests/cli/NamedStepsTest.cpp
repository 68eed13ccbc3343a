// quorvane-cli describe and the steps by name: the same form driven by names and by control ids
// prints the same object; names that do not exist are usage errors that list the ones that do.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList args(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* w : words)
        list << QString::fromUtf8(w);
    return list;
}

struct SameRow {
    const char* name;
    QStringList named; // calc arguments with names
    QStringList ids;   // the same case by control ids
};

class NamedSteps : public ::testing::TestWithParam<SameRow> {};

struct UsageRow {
    const char* name;
    QStringList args;
    const char* listed; // a name the message must offer
};

class NamedUsage : public ::testing::TestWithParam<UsageRow> {};

QJsonValue describe(const QString& calculator = QString())
{
    const CliResult run =
        runCli(calculator.isEmpty() ? args({"describe"}) : args({"describe"}) << calculator);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(run.out, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << run.out.toStdString();
    return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
}

} // namespace

TEST_P(NamedSteps, PrintTheSameObjectAsControlIds)
{
    const CliResult named = runCli(args({"calc"}) + GetParam().named);
    const CliResult ids = runCli(args({"calc"}) + GetParam().ids);
    ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
    ASSERT_EQ(ids.exitCode, 0) << ids.err.toStdString();
    EXPECT_EQ(named.out.toStdString(), ids.out.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NamedSteps,
    ::testing::Values(
        SameRow{"CatalogueName", args({"Body Mass Index", "weight=70", "height=175"}),
                args({"0", "1010=70", "1012=175"})},
        SameRow{"AliasAndUnits", args({"bmi", "weight=154:lb", "height=69:inchs"}),
                args({"0", "1011=#1", "1010=154", "1013=#1", "1012=69"})},
        SameRow{"UnitCaseAndFeet", args({"BMI", "weight=70:KG", "height=5.75:feet"}),
                args({"0", "1010=70", "1013=#2", "1012=5.75"})},
        SameRow{"ChoiceListByFirstWord", args({"bsa", "weight=70", "height=175", "equation=mosteller"}),
                args({"1", "1010=70", "1012=175", "1026=#2"})},
        SameRow{"ChoiceListByWholeEntry", args({"bsa", "weight=70", "height=175", "equation=Haycock et al"}),
                args({"1", "1010=70", "1012=175", "1026=#1"})},
        SameRow{"GenderAndSpacesAsUnderscores",
                args({"cockcroft_gault", "age=60", "weight=70", "plasma_creatinine=1.2", "gender=female"}),
                args({"2", "1037=60", "1010=70", "1039=1.2", "1047=#1"})},
        // The label's words name a control as well as the name scripts were written with.
        SameRow{"DeclaredLabelsAsNames",
                args({"17", "age=60", "plasma-creatinine=1.2", "sex=female", "black-race=on",
                      "bun-or-urea-choice=urea", "bun-or-urea=7:mmol/l", "albumin=40:g/l"}),
                args({"17", "1089=60", "1090=1.2", "1097=#1", "1143=on", "1094=#1", "1098=#0", "1091=7",
                      "1095=#0", "1093=40"})},
        SameRow{"CheckBoxAndSwitchedList",
                args({"17", "age=60", "Plasma Creatinine=1.2", "gender=female", "black=on",
                      "bun-or-urea-choice=urea", "bun-or-urea=7:mmol/l", "albumin=40:g/l"}),
                args({"17", "1089=60", "1090=1.2", "1097=#1", "1143=on", "1094=#1", "1098=#0", "1091=7",
                      "1095=#0", "1093=40"})},
        SameRow{
            "WeightUsedAndIdealWeightInPounds",
            args({"cockcroft_gault", "age=60", "weight=100", "plasma-creatinine=100", "gender=male",
                  "weight-used=adjusted", "ideal-weight=155.57:lb"}),
            args({"2", "1037=60", "1010=100", "1039=100", "1047=#0", "2001=#2", "2003=#1", "2002=155.57"})},
        SameRow{"ResultUnitList", args({"ibw", "height=175", "gender=female", "ibw-unit=lb"}),
                args({"14", "1089=175", "1092=#1", "1094=#1"})},
        SameRow{"DatePickers",
                args({"age", "date-of-birth=1980-02-29T00:00:00", "current-date=2026-12-18T00:00:00"}),
                args({"20", "1169=1980-02-29T00:00:00", "1170=2026-12-18T00:00:00"})},
        SameRow{"SavedChoicesAndIdStepsMixed",
                args({"--saved", "1,0", "bmi", "weight=154", "1012=69", "1013=#1"}),
                args({"0", "--saved", "1,0", "1010=154", "1012=69", "1013=#1"})}),
    [](const ::testing::TestParamInfo<SameRow>& info) { return std::string(info.param.name); });

TEST_P(NamedUsage, ExitTwoListingTheNames)
{
    const CliResult run = runCli(GetParam().args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(GetParam().listed)) << run.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, NamedUsage,
    ::testing::Values(
        UsageRow{"UnknownCalculator", args({"calc", "body-mass", "weight=70"}), "0 Body Mass Index"},
        UsageRow{"AliasOfTwo", args({"calc", "mdrd"}), "18 GFR (Levey 4 Variable Equation)"},
        UsageRow{"UnknownInput", args({"calc", "bmi", "wieght=70"}), "weight, height"},
        UsageRow{"UnknownUnit", args({"calc", "bmi", "weight=11:stone"}), "kg, lb"},
        UsageRow{"UnitOfAFixedUnitInput", args({"calc", "2", "age=60:months"}), "Years"},
        UsageRow{"UnknownEntry", args({"calc", "bsa", "equation=boyd"}), "Mosteller et al"},
        UsageRow{"EntryOfTwo", args({"calc", "21", "age=adult"}), "Adult Men, Adult Women"},
        UsageRow{"UnknownFormat", args({"calc", "bmi", "--format", "xml"}), "json, text, csv or fhir"},
        UsageRow{"DescribeUnknown", args({"describe", "nothing"}), "22 "},
        UsageRow{"BatchUnknownOption", args({"batch", "--format"}),
                 "Missing value after '--format'. Try 'quorvane-cli batch --help'."}),
    [](const ::testing::TestParamInfo<UsageRow>& info) { return std::string(info.param.name); });

TEST(Describe, BodyMassIndexInTheFormsOwnWords)
{
    const QJsonObject form = describe(QStringLiteral("0")).toObject();
    EXPECT_EQ(form.value(QLatin1String("name")).toString(), QStringLiteral("Body Mass Index"));
    const QJsonArray inputs = form.value(QLatin1String("inputs")).toArray();
    ASSERT_EQ(inputs.size(), 2);
    const QJsonObject weight = inputs[0].toObject();
    EXPECT_EQ(weight.value(QLatin1String("edit")).toInt(), 1010);
    EXPECT_EQ(weight.value(QLatin1String("label")).toString(), QStringLiteral("Weight"));
    EXPECT_EQ(weight.value(QLatin1String("unitList")).toInt(), 1011);
    EXPECT_EQ(weight.value(QLatin1String("units")).toArray(),
              (QJsonArray{QStringLiteral("kg"), QStringLiteral("lb")}));
    EXPECT_EQ(inputs[1].toObject().value(QLatin1String("unitList")).toInt(), 1013);
    const QJsonArray results = form.value(QLatin1String("results")).toArray();
    ASSERT_EQ(results.size(), 1);
    EXPECT_EQ(results[0].toObject().value(QLatin1String("item")).toInt(), 1110);
    EXPECT_EQ(results[0].toObject().value(QLatin1String("label")).toString(), QStringLiteral("BMI"));
    EXPECT_EQ(results[0].toObject().value(QLatin1String("unit")).toString(), QStringLiteral("kg/m2"));
}

// A label between two controls on one row names the control after it, and is no unit of the one
// before it: the newer eGFR form has "Age" and "Sex:" with the sex list on one row.
TEST(Describe, ALabelBeforeAListIsNotTheUnitOfTheBoxBeforeIt)
{
    const QJsonObject form = describe(QStringLiteral("23")).toObject();
    const QJsonArray inputs = form.value(QLatin1String("inputs")).toArray();
    ASSERT_FALSE(inputs.isEmpty());
    EXPECT_EQ(inputs[0].toObject().value(QLatin1String("name")).toString(), QStringLiteral("age"));
    EXPECT_FALSE(
        inputs[0].toObject().value(QLatin1String("units")).toArray().contains(QStringLiteral("Sex")));
}

// Every form: each control a script can set has a name of its own, and the lists describe gives
// are the lists calc prints.
TEST(Describe, EveryFormNamesEachControlOnce)
{
    const QJsonArray forms = describe().toArray();
    ASSERT_GE(forms.size(), 23);
    for (const QJsonValue& value : forms) {
        const QJsonObject form = value.toObject();
        const int id = form.value(QLatin1String("id")).toInt();
        SCOPED_TRACE(form.value(QLatin1String("name")).toString().toStdString());
        EXPECT_FALSE(form.value(QLatin1String("system")).toString().isEmpty());
        const CliResult calc = runCli(args({"calc"}) << QString::number(id));
        ASSERT_EQ(calc.exitCode, 0);
        const QJsonObject printed = QJsonDocument::fromJson(calc.out).object();
        const QJsonObject lists = printed.value(QLatin1String("lists")).toObject();
        QSet<QString> names;
        for (const char* kind : {"inputs", "lists", "checks", "dates"}) {
            for (const QJsonValue& control : form.value(QLatin1String(kind)).toArray()) {
                const QString name = control.toObject().value(QLatin1String("name")).toString();
                EXPECT_FALSE(name.isEmpty()) << kind;
                EXPECT_FALSE(names.contains(name)) << name.toStdString();
                names.insert(name);
                // A list's entries, or an input's units, as calc prints that list.
                const bool isList = kind == std::string("lists");
                const QJsonValue list = control.toObject().value(QLatin1String(isList ? "list" : "unitList"));
                if (list.isDouble()) {
                    EXPECT_EQ(
                        control.toObject().value(QLatin1String(isList ? "entries" : "units")),
                        lists.value(QString::number(list.toInt())).toObject().value(QLatin1String("items")))
                        << name.toStdString();
                }
            }
        }
        EXPECT_FALSE(form.value(QLatin1String("results")).toArray().isEmpty());
    }
}

TEST(TextFormat, PrintsTheRecordOfTheCase)
{
    const CliResult run = runCli(args({"calc", "--format", "text", "bmi", "weight=70", "height=175"}));
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList lines = QString::fromUtf8(run.out).split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 6) << run.out.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Body Mass Index"));
    EXPECT_EQ(lines[1], QStringLiteral("Weight: 70 kg"));
    EXPECT_EQ(lines[2], QStringLiteral("Height: 175 cm"));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("BMI: 22.9 "))) << run.out.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Quorvane 1.2.0"))) << run.out.toStdString();
    // A form without declared results still gives its results, read from its layout.
    const CliResult age = runCli(args({"calc", "age", "--format", "text", "date-of-birth=1980-02-29T00:00:00",
                                       "current-date=2026-12-18T00:00:00"}));
    ASSERT_EQ(age.exitCode, 0) << age.err.toStdString();
    EXPECT_TRUE(age.out.startsWith("Age Calculator\n")) << age.out.toStdString();
    EXPECT_TRUE(age.out.contains("\nAge: 17094 Days\n")) << age.out.toStdString();
}

TEST(TextFormat, BatchSeparatesRecordsAndReportsBadCases)
{
    const CliResult run = runCli(args({"batch", "--format", "text"}),
                                 "{\"id\":\"bmi\",\"steps\":[\"weight=70\",\"height=175\"]}\n"
                                 "{\"id\":\"bmi\",\"steps\":[\"wieght=70\"]}\n"
                                 "{\"id\":0,\"steps\":[\"1010=80\",\"1012=180\"]}\n");
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QStringList records = QString::fromUtf8(run.out).split(QStringLiteral("\n\n"));
    ASSERT_EQ(records.size(), 3) << run.out.toStdString();
    EXPECT_TRUE(records[0].contains(QStringLiteral("BMI: 22.9 "))) << records[0].toStdString();
    EXPECT_TRUE(records[1].startsWith(QStringLiteral("Error: "))) << records[1].toStdString();
    EXPECT_TRUE(records[2].contains(QStringLiteral("BMI: 24.7 "))) << records[2].toStdString();
}
