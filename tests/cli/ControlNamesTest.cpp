// The names scripts give a form's controls (ControlNames.tsv, recorded from describe): describe
// prints no name that is not recorded, and each recorded name still sets its own control, as the
// step by control id does.
#include "tests/cli/CliRunner.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// recordedNames() fills this by position, so the members follow the order of the table's columns;
// swapping the two numbers would still compile and mix up calculator and control.
struct RecordedName {
    int calculator = 0;
    QString kind; // input, list, check, date, result-unit
    int control = 0;
    QString name;
};

// Failures are reported with EXPECT because gtest's ASSERT macros cannot be used in a function
// that returns a value. An unreadable table therefore yields an empty list, which both tests rule
// out before they go on.
std::vector<RecordedName> recordedNames()
{
    QFile file(testsupport::sourceDir() + QStringLiteral("/tests/cli/ControlNames.tsv"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    std::vector<RecordedName> names;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        // A row with another number of columns is reported and left out, so fields[3] is never
        // read past the end.
        EXPECT_EQ(fields.size(), 4) << line.toStdString();
        if (fields.size() == 4)
            names.push_back({fields[0].toInt(), QString::fromUtf8(fields[1]), fields[2].toInt(),
                             QString::fromUtf8(fields[3])});
    }
    return names;
}

// The name is filled in last, so a percent sign in it is not taken for a place still to be filled.
// Input 1010 of calculator 0 named weight becomes "0 input 1010 weight".
QString key(int calculator, const QString& kind, int control, const QString& name)
{
    return QStringLiteral("%1 %2 %3 %4").arg(calculator).arg(kind).arg(control).arg(name);
}

QJsonArray describeAll()
{
    const CliResult run = runCli({QStringLiteral("describe")});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    return QJsonDocument::fromJson(run.out).array();
}

// What a step gives a control of `kind`: a number, the last entry of a list, a tick, a date.
QString valueFor(const RecordedName& recorded, const QJsonObject& form)
{
    if (recorded.kind == QLatin1String("input"))
        return QStringLiteral("7");
    if (recorded.kind == QLatin1String("check"))
        return QStringLiteral("on");
    if (recorded.kind == QLatin1String("date"))
        return QStringLiteral("2020-02-29T00:00:00");
    // A list's entries, or a result's units, as describe gives them.
    for (const char* group : {"lists", "results"})
        for (const QJsonValue& control : form.value(QLatin1String(group)).toArray()) {
            const QJsonObject o = control.toObject();
            // Compared through std::string, since == on two char pointers would compare addresses
            // and not the text.
            const bool isList = group == std::string("lists");
            // Entries count from 0: a list of three gives #2, and the max keeps an empty one at
            // #0.
            if (o.value(QLatin1String(isList ? "list" : "unitList")).toInt() == recorded.control)
                return QStringLiteral("#%1").arg(std::max(
                    0, int(o.value(QLatin1String(isList ? "entries" : "units")).toArray().size()) - 1));
        }
    return QStringLiteral("#0");
}

// One case per line, hence the compact JSON and the newline at the end:
// {"id":0,"steps":["weight=7"]}.
QByteArray caseLine(int calculator, const QString& step)
{
    return QJsonDocument(
               QJsonObject{{QStringLiteral("id"), calculator}, {QStringLiteral("steps"), QJsonArray{step}}})
               .toJson(QJsonDocument::Compact) +
           '\n';
}

} // namespace

TEST(ControlNames, DescribePrintsOnlyRecordedNames)
{
    QSet<QString> recorded;
    for (const RecordedName& n : recordedNames())
        recorded.insert(key(n.calculator, n.kind, n.control, n.name));
    ASSERT_FALSE(recorded.isEmpty());
    for (const QJsonValue& value : describeAll()) {
        const QJsonObject form = value.toObject();
        const int id = form.value(QLatin1String("id")).toInt();
        // idKey is the member that holds the control id in this group, kind the table's word for
        // such a control, and suffix what a step adds to the printed name.
        const auto check = [&](const char* group, const char* idKey, const char* kind,
                               const QString& suffix) {
            for (const QJsonValue& control : form.value(QLatin1String(group)).toArray()) {
                const QJsonObject o = control.toObject();
                if (!o.value(QLatin1String(idKey)).isDouble())
                    continue; // a result without a unit list has no name of its own to set
                const QString name = o.value(QLatin1String("name")).toString() + suffix;
                EXPECT_TRUE(recorded.contains(
                    key(id, QLatin1String(kind), o.value(QLatin1String(idKey)).toInt(), name)))
                    << "calculator " << id << ": " << kind << " '" << name.toStdString()
                    << "' is not in tests/cli/ControlNames.tsv";
            }
        };
        check("inputs", "edit", "input", QString());
        check("lists", "list", "list", QString());
        check("checks", "check", "check", QString());
        check("dates", "picker", "date", QString());
        check("results", "unitList", "result-unit", QStringLiteral("-unit"));
    }
}

TEST(ControlNames, EachRecordedNameSetsItsControl)
{
    QMap<int, QJsonObject> forms;
    for (const QJsonValue& value : describeAll())
        forms.insert(value.toObject().value(QLatin1String("id")).toInt(), value.toObject());
    const std::vector<RecordedName> names = recordedNames();
    ASSERT_FALSE(names.empty());
    // Each name as a case of its own, then the same step by control id; one batch for all.
    QByteArray input;
    // Two lines go in per name, so the answers for names[k] stand at 2k and 2k + 1; for the third
    // name, k = 2, those are 4 and 5.
    for (const RecordedName& n : names) {
        const QString value = valueFor(n, forms.value(n.calculator));
        input += caseLine(n.calculator, n.name + QLatin1Char('=') + value);
        input += caseLine(n.calculator, QString::number(n.control) + QLatin1Char('=') + value);
    }
    const CliResult run = runCli({QStringLiteral("batch")}, input);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QList<QByteArray> lines = run.out.trimmed().split('\n');
    // Must hold before the loop indexes lines, or the pairs could shift or run past the end.
    // trimmed() has removed the final newline, which split() would turn into an extra empty entry.
    ASSERT_EQ(lines.size(), qsizetype(2 * names.size())) << run.out.toStdString();
    for (std::size_t k = 0; k < names.size(); ++k) {
        const QByteArray& named = lines[qsizetype(2 * k)];
        const QByteArray& byId = lines[qsizetype(2 * k + 1)];
        SCOPED_TRACE(key(names[k].calculator, names[k].kind, names[k].control, names[k].name).toStdString());
        // Two identical errors would pass the comparison below, so an error is ruled out first.
        EXPECT_FALSE(named.startsWith("{\"error\"")) << named.toStdString();
        EXPECT_EQ(named.toStdString(), byId.toStdString());
    }
}
