// Runs the built quorvane-cli and collects what it printed.
#pragma once

#include "catalogue/Calculators.h"
#include "tests/common/TestSupport.h"

#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct CliResult {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// `program` run with `env` (the test's own when empty) in `folder` (the test's when empty).
inline CliResult runProgram(const QString& program, const QStringList& args,
                            const QByteArray& input = QByteArray(), const QProcessEnvironment& env = {},
                            const QString& folder = {})
{
    QProcess p;
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    if (!folder.isEmpty())
        p.setWorkingDirectory(folder);
    p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

inline CliResult runCli(const QStringList& args, const QByteArray& input = QByteArray())
{
    return runProgram(testsupport::buildDir() + QStringLiteral("/bin/quorvane-cli"), args, input);
}

// What a calc object shows at `item`: a list's entry, else a field's text ("<absent>" for neither).
inline QString shownAt(const QJsonObject& form, const QString& item)
{
    const QJsonObject lists = form.value(QLatin1String("lists")).toObject();
    if (lists.contains(item))
        return lists.value(item).toObject().value(QLatin1String("text")).toString();
    return form.value(QLatin1String("fields")).toObject().value(item).toString(QStringLiteral("<absent>"));
}

// quorvane-cli calc's arguments for the worked example of `row`: id, saved choices, steps.
inline QStringList exampleCalcArgs(const CalculatorDescriptor& row)
{
    QStringList args{QStringLiteral("calc"), QString::number(row.id)};
    if (row.example.saved.size() > 0) {
        QStringList saved;
        for (const std::int32_t v : row.example.saved)
            saved << QString::number(v);
        args << QStringLiteral("--saved") << saved.join(QLatin1Char(','));
    }
    for (const char* step : row.example.steps)
        args << QString::fromUtf8(step);
    return args;
}
