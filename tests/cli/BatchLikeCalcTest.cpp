// One batch that mixes every calculator and repeats each prints, case for case, what calc prints for
// that case in a process of its own: nothing of one case (a unit picked, a value typed, a hint, a
// carried value) reaches the next.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <vector>

namespace {

struct Case {
    int id;
    QList<std::int32_t> saved;
    QStringList steps;
};

QByteArray batchLine(const Case& c)
{
    QJsonArray saved;
    for (const std::int32_t v : c.saved)
        saved.append(v);
    QJsonObject object{{QStringLiteral("id"), c.id},
                       {QStringLiteral("steps"), QJsonArray::fromStringList(c.steps)}};
    if (!c.saved.isEmpty())
        object.insert(QStringLiteral("saved"), saved);
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

QStringList calcArgs(const Case& c)
{
    QStringList args{QStringLiteral("calc"), QString::number(c.id)};
    if (!c.saved.isEmpty()) {
        QStringList saved;
        for (const std::int32_t v : c.saved)
            saved << QString::number(v);
        args << QStringLiteral("--saved") << saved.join(QLatin1Char(','));
    }
    return args << QStringLiteral("--") << c.steps;
}

// The age calculator's working names the moment it ran.
QByteArray withoutClock(QByteArray line)
{
    static const QRegularExpression span(QStringLiteral("Span = [0-9.]+ − [0-9.]+"));
    return QString::fromUtf8(line).replace(span, QStringLiteral("Span = now − now")).toUtf8();
}

TEST(BatchLikeCalc, EveryCaseAsInAProcessOfItsOwn)
{
    // Each calculator's worked example (units picked, values typed, results carried to the
    // patient), the same steps followed by a reset, and the form with nothing typed, which must see
    // none of what came before.
    std::vector<Case> cases;
    for (const CalculatorDescriptor& row : kCalculators) {
        Case worked{row.id, {}, {}};
        for (const std::int32_t v : row.example.saved)
            worked.saved << v;
        for (const char* step : row.example.steps)
            worked.steps << QString::fromUtf8(step);
        cases.push_back(worked);
        Case changed{row.id, {}, {}};
        for (const QString& step : worked.steps)
            changed.steps << step;
        changed.steps << QStringLiteral("reset");
        cases.push_back(changed);
        cases.push_back({row.id, {}, {}});
    }
    // Two rounds, the second in another order, so that each form follows another one.
    std::vector<Case> all = cases;
    for (auto it = cases.rbegin(); it != cases.rend(); ++it)
        all.push_back(*it);

    QByteArray input;
    for (const Case& c : all)
        input += batchLine(c);
    const CliResult batch = runCli({QStringLiteral("batch")}, input);
    ASSERT_EQ(batch.exitCode, 0) << batch.err.toStdString();
    QList<QByteArray> lines = batch.out.split('\n');
    ASSERT_EQ(lines.size(), qsizetype(all.size()) + 1);

    for (std::size_t i = 0; i < cases.size(); ++i) {
        const CliResult alone = runCli(calcArgs(cases[i]));
        ASSERT_EQ(alone.exitCode, 0) << calcArgs(cases[i]).join(' ').toStdString() << alone.err.toStdString();
        const QByteArray expected = withoutClock(alone.out.trimmed());
        const std::size_t again = all.size() - 1 - i;
        EXPECT_EQ(withoutClock(lines[qsizetype(i)]), expected) << "case " << i;
        EXPECT_EQ(withoutClock(lines[qsizetype(again)]), expected) << "case " << again;
    }
}

} // namespace

namespace {

TEST(BatchLikeCalc, TextsAreWrittenAsQtsJsonWriterWritesThem)
{
    // Quotes, backslashes, control characters, DEL, and characters of two, three and four bytes.
    const QString typed = QStringLiteral("a\"b\\c\td\x01\x1f\x7f\u00e9\u20ac\U0001F600\n");
    const CliResult run =
        runCli({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("1010=") + typed});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QByteArray member =
        QJsonDocument(QJsonObject{{QStringLiteral("1010"), typed}}).toJson(QJsonDocument::Compact);
    member = member.mid(1, member.size() - 2);
    EXPECT_TRUE(run.out.contains(member)) << run.out.toStdString() << "\nwants " << member.toStdString();
}

} // namespace
