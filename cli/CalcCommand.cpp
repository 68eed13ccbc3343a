// quorvane-cli calc and batch: the real calculator forms, driven headless. A form is constructed and
// prepared as the calculator list does it, initialised without being shown, given the steps of one
// case, closed with Exit, and printed as one JSON line or as the plain-text record of the case.

#include "cli/Commands.h"

#include "calculators/FormDriver.h"
#include "cli/FormNames.h"
#include "formulas/CopyRecord.h"
#include "platform/core/JsonText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

namespace {

using SavedChoices = FormDriver::SavedChoices;

struct CaseResult {
    QByteArray json; // the printed object, when the case ran
    QString text;    // the same case as the record a clinician pastes into a note
    QString error;   // why it did not
};

CaseResult failed(const QString& why)
{
    return {{}, {}, why};
}

enum class Format { Json, Text };

std::optional<Format> parseFormat(const QString& text)
{
    if (text == QLatin1String("json"))
        return Format::Json;
    if (text == QLatin1String("text"))
        return Format::Text;
    return std::nullopt;
}

std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? std::optional<int>(value) : std::nullopt;
}

QString shownText(const CalculatorForm& form, int id)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(form.item(id)))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(form.item(id)))
        return label->text();
    if (const auto* combo = qobject_cast<const QComboBox*>(form.item(id)))
        return combo->currentText();
    if (const auto* check = qobject_cast<const QCheckBox*>(form.item(id)))
        return check->isChecked() ? QStringLiteral("yes") : QStringLiteral("no");
    if (const auto* picker = qobject_cast<const QDateTimeEdit*>(form.item(id)))
        return picker->date().toString(Qt::ISODate);
    return QString();
}

// The copy record of the form as it stands: every control a script can set, then the results.
QString recordText(const CalculatorForm& form, int id, const FormWords& words)
{
    CopyRecord record;
    record.calculator = CalculatorName(id);
    const auto unitOf = [&](int list, const QString& fixed) { return list ? shownText(form, list) : fixed; };
    for (const FormWords::Input& in : words.inputs)
        record.inputs.push_back({in.label, shownText(form, in.edit), unitOf(in.unitList, in.unit), {}});
    for (const FormWords::List& list : words.lists)
        record.inputs.push_back({list.label, shownText(form, list.list), {}, {}});
    for (const FormWords::Check& check : words.checks)
        record.inputs.push_back({check.label, shownText(form, check.check), {}, {}});
    for (const FormWords::Date& date : words.dates)
        record.inputs.push_back({date.label, shownText(form, date.picker), {}, {}});
    for (const FormWords::Result& result : words.results)
        record.results.push_back(
            {result.label, shownText(form, result.item), unitOf(result.unitList, result.unit), {}});
    for (const CalculatorForm::Hint& hint : form.hints())
        record.warnings << hint.text;
    record.when = QDateTime::currentDateTime();
    record.program = QStringLiteral("Quorvane");
    record.version = QCoreApplication::applicationVersion();
    return CopyRecordText(record);
}

CaseResult runFormCase(int id, const SavedChoices& saved, const QStringList& steps)
{
    std::unique_ptr<CalculatorForm> form = FormDriver::open(id, saved);
    if (!form)
        return failed(QStringLiteral("unknown calculator id %1").arg(id));
    FormDriver driver(*form);
    const FormWords words = ReadFormWords(*form);
    for (const QString& step : steps) {
        // A step by name becomes control-id steps against the form as it is now: a list's entries
        // may follow an earlier pick.
        const StepTranslation translation = TranslateStep(*form, words, step);
        if (!translation.error.isEmpty())
            return failed(translation.error);
        const QString error = driver.applyAll(translation.steps);
        if (!error.isEmpty())
            return failed(error);
    }
    if (!driver.calculated())
        driver.apply(QStringLiteral("calculate"));
    // The form's own copy record where it declares its results; else one read from its words.
    QString text = form->results().empty() ? recordText(*form, id, words) : form->copyRecordText();
    // A form whose caption names nothing (the age calculator's is blank) is named as the catalogue
    // names it.
    if (text.startsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char('\n')))
        text = CalculatorName(id) + text.mid(text.indexOf(QLatin1Char('\n')));
    const SavedChoices out = driver.close(saved);
    return {driver.describe(id, out), text, QString()};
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
        "Usage: quorvane-cli calc CALCULATOR [--saved S0,S1,...] [--format json|text] [STEP ...]\n"
        "  CALCULATOR: an id, a catalogue name or a short alias (quorvane-cli describe lists them)\n"
        "  STEP: ITEM=TEXT | ITEM=#N | ITEM=on | ITEM=off | ITEM=YYYY-MM-DDTHH:MM:SS | calculate | reset,\n"
        "        or NAME=VALUE[:UNIT] | NAME=ENTRY | NAME=on|off by the form's labels\n",
        stderr);
    return 2;
}

// One case of the batch input, or why it is not one.
CaseResult runBatchLine(const QByteArray& line)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (!doc.isObject())
        return failed(QStringLiteral("not a JSON object: %1").arg(parseError.errorString()));
    const QJsonObject object = doc.object();
    const QJsonValue idValue = object.value(QLatin1String("id"));
    int id = -1;
    if (idValue.isString()) {
        const CalculatorChoice choice = ChooseCalculator(idValue.toString());
        if (!choice.error.isEmpty())
            return failed(choice.error);
        id = choice.id;
    } else if (idValue.isDouble() && idValue.toDouble() == double(idValue.toInt())) {
        id = idValue.toInt();
    } else {
        return failed(QStringLiteral("\"id\" must be a whole number or a calculator's name"));
    }
    SavedChoices saved{};
    const QJsonArray savedArray = object.value(QLatin1String("saved")).toArray();
    if (savedArray.size() > qsizetype(saved.size()))
        return failed(QStringLiteral("\"saved\" holds at most 10 numbers"));
    for (qsizetype k = 0; k < savedArray.size(); ++k) {
        if (!savedArray[k].isDouble())
            return failed(QStringLiteral("\"saved\" must hold numbers"));
        saved[std::size_t(k)] = savedArray[k].toInt();
    }
    QStringList steps;
    for (const QJsonValue& step : object.value(QLatin1String("steps")).toArray()) {
        if (!step.isString())
            return failed(QStringLiteral("\"steps\" must hold texts"));
        steps << step.toString();
    }
    return runCase(id, saved, steps);
}

void print(const CaseResult& result, Format format)
{
    QByteArray out;
    if (format == Format::Text)
        out = result.error.isEmpty() ? result.text.toUtf8() : "Error: " + result.error.toUtf8() + '\n';
    else
        out = (result.error.isEmpty() ? result.json : "{\"error\":" + JsonText(result.error) + '}') + '\n';
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
}

} // namespace

int runCalcCommand(const QStringList& args)
{
    // Options may stand before or after the calculator; the steps follow them.
    SavedChoices saved{};
    Format format = Format::Json;
    QString calculator;
    qsizetype k = 0;
    for (; k < args.size(); ++k) {
        const QString& arg = args[k];
        if (arg == QLatin1String("--saved") || arg == QLatin1String("--format")) {
            if (k + 1 >= args.size())
                return calcUsage();
            const QString value = args[++k];
            if (arg == QLatin1String("--format")) {
                const std::optional<Format> parsed = parseFormat(value);
                if (!parsed) {
                    std::fprintf(stderr, "quorvane-cli: --format takes json or text, not '%s'\n",
                                 qPrintable(value));
                    return 2;
                }
                format = *parsed;
                continue;
            }
            const std::optional<SavedChoices> parsed = parseSaved(value);
            if (!parsed) {
                std::fprintf(stderr, "quorvane-cli: bad --saved list '%s'\n", qPrintable(value));
                return 2;
            }
            saved = *parsed;
        } else if (arg.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "quorvane-cli: unknown option '%s'\n", qPrintable(arg));
            return calcUsage();
        } else if (calculator.isNull()) {
            calculator = arg;
        } else {
            break;
        }
    }
    if (calculator.isNull())
        return calcUsage();
    const CalculatorChoice choice = ChooseCalculator(calculator);
    if (!choice.error.isEmpty()) {
        std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(choice.error));
        return 2;
    }
    const CaseResult result = runCase(choice.id, saved, args.mid(k));
    if (!result.error.isEmpty()) {
        std::fprintf(stderr, "quorvane-cli: %s\n", qPrintable(result.error));
        return 2;
    }
    print(result, format);
    return 0;
}

int runBatchCommand(const QStringList& args)
{
    Format format = Format::Json;
    if (args.size() == 2 && args[0] == QLatin1String("--format") && parseFormat(args[1]))
        format = *parseFormat(args[1]);
    else if (!args.isEmpty()) {
        std::fputs("Usage: quorvane-cli batch [--format json|text] < CASES (one JSON object a line)\n",
                   stderr);
        return 2;
    }
    std::string line;
    bool first = true;
    while (std::getline(std::cin, line)) {
        const QByteArray bytes = QByteArray::fromStdString(line).trimmed();
        if (bytes.isEmpty())
            continue;
        if (format == Format::Text && !first)
            std::fputc('\n', stdout); // a blank line between records
        first = false;
        print(runBatchLine(bytes), format);
    }
    std::fflush(stdout);
    return 0;
}
