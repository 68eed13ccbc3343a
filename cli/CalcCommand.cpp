// quorvane-cli calc and batch: the real calculator forms, driven headless. A form is constructed and
// prepared as the calculator list does it, initialised without being shown, given the steps of one
// case, closed with Exit, and printed as one JSON line.

#include "cli/Commands.h"

#include "calculators/FormDriver.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

using SavedChoices = FormDriver::SavedChoices;

struct CaseResult {
    QByteArray json; // the printed object, when the case ran
    QString error;   // why it did not
};

// A JSON string literal, escaped by Qt's own writer.
QByteArray quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

CaseResult runFormCase(int id, const SavedChoices& saved, const QStringList& steps)
{
    std::unique_ptr<CalculatorForm> form = FormDriver::open(id, saved);
    if (!form)
        return {{}, QStringLiteral("unknown calculator id %1").arg(id)};
    FormDriver driver(*form);
    const QString error = driver.applyAll(steps);
    if (!error.isEmpty())
        return {{}, error};
    if (!driver.calculated())
        driver.apply(QStringLiteral("calculate"));
    const SavedChoices out = driver.close(saved);
    return {driver.describe(id, out), QString()};
}

CaseResult runCase(int id, const SavedChoices& saved, const QStringList& steps)
{
    CaseResult result = runFormCase(id, saved, steps);
    // All posted events, not only the form's, once the form is gone: Qt drops the entries of
    // destroyed objects from its posted-event list only when everything is delivered, and each
    // widget's destruction walks that list, so a batch would slow down case by case.
    QCoreApplication::sendPostedEvents();
    return result;
}

// "S0,S1,..." into the ten slots (missing ones 0); nothing when it does not parse.
std::optional<SavedChoices> parseSaved(const QString& text)
{
    SavedChoices saved{};
    if (text.isEmpty())
        return saved;
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() > int(saved.size()))
        return std::nullopt;
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const std::optional<int> v = parseInt(parts[k].trimmed());
        if (!v)
            return std::nullopt;
        saved[std::size_t(k)] = *v;
    }
    return saved;
}

int calcUsage()
{
    std::fputs(
        "Usage: quorvane-cli calc ID [--saved S0,S1,...] [STEP ...]\n"
        "  STEP: ITEM=TEXT | ITEM=#N | ITEM=on | ITEM=off | ITEM=YYYY-MM-DDTHH:MM:SS | calculate | reset\n",
        stderr);
    return 2;
}

// One case of the batch input, or why it is not one.
CaseResult runBatchLine(const QByteArray& line)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (!doc.isObject())
        return {{}, QStringLiteral("not a JSON object: %1").arg(parseError.errorString())};
    const QJsonObject object = doc.object();
    const QJsonValue idValue = object.value(QLatin1String("id"));
    if (!idValue.isDouble() || idValue.toDouble() != double(idValue.toInt()))
        return {{}, QStringLiteral("\"id\" must be a whole number")};
    SavedChoices saved{};
    const QJsonArray savedArray = object.value(QLatin1String("saved")).toArray();
    if (savedArray.size() > qsizetype(saved.size()))
        return {{}, QStringLiteral("\"saved\" holds at most 10 numbers")};
    for (qsizetype k = 0; k < savedArray.size(); ++k) {
        if (!savedArray[k].isDouble())
            return {{}, QStringLiteral("\"saved\" must hold numbers")};
        saved[std::size_t(k)] = savedArray[k].toInt();
    }
    QStringList steps;
    for (const QJsonValue& step : object.value(QLatin1String("steps")).toArray()) {
        if (!step.isString())
            return {{}, QStringLiteral("\"steps\" must hold texts")};
        steps << step.toString();
    }
    return runCase(idValue.toInt(), saved, steps);
}

} // namespace

int runCalcCommand(const QStringList& args)
{
    if (args.isEmpty())
        return calcUsage();
    const std::optional<int> id = parseInt(args.first());
    if (!id) {
        std::fprintf(stderr, "quorvane-cli: '%s' is not a calculator id\n", qPrintable(args.first()));
        return 2;
    }
    QStringList steps = args.mid(1);
    SavedChoices saved{};
    if (!steps.isEmpty() && steps.first() == QLatin1String("--saved")) {
        if (steps.size() < 2)
            return calcUsage();
        const std::optional<SavedChoices> parsed = parseSaved(steps[1]);
        if (!parsed) {
            std::fprintf(stderr, "quorvane-cli: bad --saved list '%s'\n", qPrintable(steps[1]));
            return 2;
        }
        saved = *parsed;
        steps = steps.mid(2);
    }
    const CaseResult result = runCase(*id, saved, steps);
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(result.error));
        return 2;
    }
    std::fwrite(result.json.constData(), 1, std::size_t(result.json.size()), stdout);
    std::fputc('\n', stdout);
    return 0;
}

int runBatchCommand(const QStringList& args)
{
    if (!args.isEmpty()) {
        std::fputs("Usage: quorvane-cli batch < CASES (one JSON object a line)\n", stderr);
        return 2;
    }
    std::string line;
    while (std::getline(std::cin, line)) {
        const QByteArray bytes = QByteArray::fromStdString(line).trimmed();
        if (bytes.isEmpty())
            continue;
        const CaseResult result = runBatchLine(bytes);
        const QByteArray out =
            result.error.isEmpty() ? result.json : "{\"error\":" + quoted(result.error) + '}';
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        std::fputc('\n', stdout);
    }
    std::fflush(stdout);
    return 0;
}
