// quorvane-cli calc and batch: the real calculator forms, driven headless. A form is constructed and
// prepared as the calculator list does it, initialised without being shown, given the steps of one
// case, closed with Exit, and printed as one JSON line or as the plain-text record of the case.

#include "cli/CliSupport.h"
#include "cli/Commands.h"

#include "calculators/FormDriver.h"
#include "cli/FormNames.h"
#include "formulas/CopyRecord.h"
#include "formulas/History.h"
#include "formulas/Patient.h"
#include "platform/core/JsonText.h"
#include "records/FhirRecord.h"
#include "records/RecordTable.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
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
    QByteArray json;     // the printed object, when the case ran
    QString text;        // the same case as the record a clinician pastes into a note
    QString error;       // why it did not
    QByteArray csv;      // the case as one CSV line
    ResultRecord record; // the case as FHIR takes it
};

CaseResult failed(const QString& why)
{
    return {{}, {}, why, {}, {}};
}

enum class Format { Json, Text, Csv, Fhir };

std::optional<Format> parseFormat(const QString& text)
{
    if (text == QLatin1String("json"))
        return Format::Json;
    if (text == QLatin1String("text"))
        return Format::Text;
    if (text == QLatin1String("csv"))
        return Format::Csv;
    if (text == QLatin1String("fhir"))
        return Format::Fhir;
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

// The copy record of the form as it stands: every control a script can set, then the results with
// the categories their lines show.
CopyRecord caseRecord(const CalculatorForm& form, int id, const FormWords& words)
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
    const std::vector<std::pair<int, Category>> categories = form.shownCategories();
    for (const FormWords::Result& result : words.results) {
        QString category;
        for (const auto& [field, shown] : categories)
            if (field == result.item)
                category = shown.text;
        record.results.push_back(
            {result.label, shownText(form, result.item), unitOf(result.unitList, result.unit), category});
    }
    for (const CalculatorForm::Hint& hint : form.hints())
        record.warnings << hint.text;
    record.when = QDateTime::currentDateTime();
    record.program = QStringLiteral("Quorvane");
    record.version = QCoreApplication::applicationVersion();
    return record;
}

QString recordText(const CalculatorForm& form, int id, const FormWords& words)
{
    CopyRecord record = caseRecord(form, id, words);
    for (CopyRecord::Value& result : record.results)
        result.category.clear(); // as before: the categories are the form's own record's
    return CopyRecordText(record);
}

const char* const kCsvHeader = "calculator,inputs,results,categories,hints,error\r\n";

QByteArray csvRow(const QStringList& fields)
{
    return records::CsvLine(fields);
}

// The case as one CSV line: the values with their units joined by "; ".
QByteArray csvOf(const CopyRecord& record)
{
    ResultRecord result;
    result.copy = record;
    return csvRow(records::CsvFields(result) << QString());
}

// The case as a record other systems read: the form's own where it declares its results, else
// one read from its words.
ResultRecord resultRecordOf(const CalculatorForm& form, int id, const FormWords& words)
{
    if (!form.results().empty())
        return form.resultRecord();
    ResultRecord record;
    record.calculatorId = id;
    record.copy = caseRecord(form, id, words);
    for (const FormWords::Result& result : words.results)
        record.resultFields.push_back(result.item);
    record.working = form.lastWorking().lines();
    return record;
}

// A control's name as describe prints it; the unit list of an input after the input.
QString itemName(const FormWords& words, int id)
{
    for (const FormWords::Input& in : words.inputs) {
        if (in.edit == id)
            return in.name;
        if (in.unitList == id)
            return in.name + QStringLiteral(" unit");
    }
    for (const FormWords::List& list : words.lists)
        if (list.list == id)
            return list.name;
    for (const FormWords::Check& check : words.checks)
        if (check.check == id)
            return check.name;
    for (const FormWords::Date& date : words.dates)
        if (date.picker == id)
            return date.name;
    return QString();
}

// Only the printed format is written out: the others would cost as much again as the case.
// `shelf`: where a batch keeps its forms between cases; null opens a form of the case's own.
CaseResult runFormCase(int id, const SavedChoices& saved, const QStringList& steps, Format format,
                       FormShelf* shelf)
{
    std::unique_ptr<CalculatorForm> own;
    CalculatorForm* form = nullptr;
    if (shelf) {
        form = shelf->open(id, saved);
    } else {
        own = FormDriver::open(id, saved);
        form = own.get();
    }
    if (!form)
        return failed(QStringLiteral("unknown calculator id %1").arg(id));
    FormDriver driver(*form);
    const FormWords words = ReadFormWords(*form);
    driver.setItemNames([&words](int item) { return itemName(words, item); });
    const auto stepFailed = [id](const QString& step, const QString& why) {
        return failed(QStringLiteral("%1, step '%2': %3").arg(CalculatorName(id), step, why));
    };
    for (const QString& step : steps) {
        // A step by name becomes control-id steps against the form as it is now: a list's entries
        // may follow an earlier pick.
        const StepTranslation translation = TranslateStep(*form, words, step);
        if (!translation.error.isEmpty())
            return stepFailed(step, translation.error);
        const QString error = driver.applyAll(translation.steps);
        if (!error.isEmpty())
            return stepFailed(step, error);
    }
    if (!driver.calculated())
        driver.apply(QStringLiteral("calculate"));
    CaseResult result;
    if (format == Format::Text) {
        // The form's own copy record where it declares its results; else one read from its words.
        QString text = form->results().empty() ? recordText(*form, id, words) : form->copyRecordText();
        // A form whose caption names nothing (the age calculator's is blank) is named as the
        // catalogue names it.
        if (text.startsWith(QLatin1Char(' ')) || text.startsWith(QLatin1Char('\n')))
            text = CalculatorName(id) + text.mid(text.indexOf(QLatin1Char('\n')));
        result.text = text;
    }
    if (format == Format::Csv)
        result.csv = csvOf(caseRecord(*form, id, words));
    if (format == Format::Fhir)
        result.record = resultRecordOf(*form, id, words);
    const SavedChoices out = driver.close(saved);
    if (format == Format::Json)
        result.json = driver.describe(id, out);
    return result;
}

CaseResult runCase(int id, const SavedChoices& saved, const QStringList& steps, Format format,
                   FormShelf* shelf = nullptr)
{
    CaseResult result = runFormCase(id, saved, steps, format, shelf);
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

constexpr const char* kCalcUsage =
    "Usage: quorvane-cli calc CALCULATOR [--saved S0,S1,...] [--format json|text|csv|fhir]\n"
    "                        [--patient FILE]\n"
    "                        [STEP ...]\n"
    "  CALCULATOR: an id, a catalogue name or a short alias (quorvane-cli describe lists them)\n"
    "  STEP: ITEM=TEXT | ITEM=#N | ITEM=on | ITEM=off | ITEM=YYYY-MM-DDTHH:MM:SS | calculate | reset,\n"
    "        or NAME=VALUE[:UNIT] | NAME=ENTRY | NAME=on|off by the form's labels\n"
    "  --saved S0,S1,...   the ten saved choices the form opens with (missing ones 0)\n"
    "  --format json|text|csv|fhir  one JSON line (the default), the plain-text record, CSV,\n"
    "                      or a FHIR R4 Bundle with an Observation per result\n"
    "  --patient FILE      the patient's values, read before and written after (JSON)\n"
    "  Options may stand anywhere among the steps; -- ends them.\n";

constexpr const char* kBatchUsage =
    "Usage: quorvane-cli batch [--format json|text|csv|fhir] < CASES\n"
    "  one case per line of standard input: {\"id\":CALCULATOR,\"saved\":[S0,...],\"steps\":[STEP,...]},\n"
    "  where \"id\" is a number or a name and \"saved\" and \"steps\" may be left out\n"
    "  --format json|text|csv|fhir  one JSON line per case (the default), the plain-text records,\n"
    "                      CSV with one header, or one FHIR R4 Bundle of every case's results\n"
    "                      (a case that fails is named on standard error, and the exit status is 1)\n";

int calcUsage()
{
    std::fputs(kCalcUsage, stderr);
    return 2;
}

QCommandLineOption formatOption()
{
    return QCommandLineOption(QStringLiteral("format"), QString(), QStringLiteral("json|text|csv|fhir"),
                              QStringLiteral("json"));
}

// The --format of a parsed command line, or nothing after a message.
std::optional<Format> formatOf(const QCommandLineParser& parser)
{
    const QString value = parser.value(QStringLiteral("format"));
    const std::optional<Format> format = parseFormat(value);
    if (!format)
        cli::fail(2, QStringLiteral("--format takes json, text, csv or fhir, not '%1'").arg(value));
    return format;
}

// What a JSON value is, for a message that says what was expected instead.
QString kindOf(const QJsonValue& value)
{
    switch (value.type()) {
    case QJsonValue::Null:
        return QStringLiteral("null");
    case QJsonValue::Bool:
        return QStringLiteral("true or false");
    case QJsonValue::Double:
        return QStringLiteral("a number");
    case QJsonValue::String:
        return QStringLiteral("a text");
    case QJsonValue::Array:
        return QStringLiteral("an array");
    case QJsonValue::Object:
        return QStringLiteral("an object");
    case QJsonValue::Undefined:
        break;
    }
    return QStringLiteral("nothing");
}

// One case of the batch input, or why it is not one.
CaseResult runBatchLine(const QByteArray& line, Format format, FormShelf& shelf)
{
    QJsonParseError parseError{};
    const QJsonDocument doc = QJsonDocument::fromJson(line, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return failed(QStringLiteral("expected a JSON object, but the line is not JSON (%1 at offset %2)")
                          .arg(parseError.errorString(), QString::number(parseError.offset)));
    if (!doc.isObject())
        return failed(QStringLiteral("expected a JSON object, not an array"));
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
    for (auto it = object.begin(); it != object.end(); ++it)
        if (it.key() != QLatin1String("id") && it.key() != QLatin1String("saved") &&
            it.key() != QLatin1String("steps"))
            return failed(QStringLiteral("unknown member \"%1\"; a case has \"id\", \"saved\" and \"steps\"")
                              .arg(it.key()));
    const QJsonValue savedValue = object.value(QLatin1String("saved"));
    const QJsonValue stepsValue = object.value(QLatin1String("steps"));
    if (!savedValue.isUndefined() && !savedValue.isArray())
        return failed(
            QStringLiteral("\"saved\" must be an array of numbers, not %1").arg(kindOf(savedValue)));
    if (!stepsValue.isUndefined() && !stepsValue.isArray())
        return failed(QStringLiteral("\"steps\" must be an array of texts, not %1").arg(kindOf(stepsValue)));
    SavedChoices saved{};
    const QJsonArray savedArray = savedValue.toArray();
    if (savedArray.size() > qsizetype(saved.size()))
        return failed(QStringLiteral("\"saved\" holds at most 10 numbers"));
    for (qsizetype k = 0; k < savedArray.size(); ++k) {
        if (!savedArray[k].isDouble())
            return failed(QStringLiteral("\"saved\" must hold numbers"));
        saved[std::size_t(k)] = savedArray[k].toInt();
    }
    QStringList steps;
    for (const QJsonValue& step : stepsValue.toArray()) {
        if (!step.isString())
            return failed(QStringLiteral("\"steps\" must hold texts, not %1").arg(kindOf(step)));
        steps << step.toString();
    }
    return runCase(id, saved, steps, format, &shelf);
}

void print(const CaseResult& result, Format format)
{
    QByteArray out;
    if (format == Format::Csv) {
        out = result.error.isEmpty() ? result.csv : csvRow({{}, {}, {}, {}, {}, result.error});
        std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
        return;
    }
    if (format == Format::Text)
        out = result.error.isEmpty() ? result.text.toUtf8() : "Error: " + result.error.toUtf8() + '\n';
    else
        out = (result.error.isEmpty() ? result.json : "{\"error\":" + JsonText(result.error) + '}') + '\n';
    cli::out(out);
}

} // namespace

int runCalcCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption savedOption(QStringLiteral("saved"), QString(), QStringLiteral("S0,S1,..."));
    parser.addOption(savedOption);
    const QCommandLineOption patientOption(QStringLiteral("patient"), QString(), QStringLiteral("FILE"));
    parser.addOption(patientOption);
    parser.addOption(formatOption());
    if (const std::optional<int> done = cli::parse(parser, arguments, "calc", kCalcUsage))
        return *done;
    const std::optional<Format> format = formatOf(parser);
    if (!format)
        return 2;
    SavedChoices saved{};
    if (parser.isSet(savedOption)) {
        const std::optional<SavedChoices> parsed = parseSaved(parser.value(savedOption));
        if (!parsed)
            return cli::fail(2, QStringLiteral("bad --saved list '%1'").arg(parser.value(savedOption)));
        saved = *parsed;
    }
    const QStringList args = parser.positionalArguments();
    if (args.isEmpty())
        return calcUsage();
    const CalculatorChoice choice = ChooseCalculator(args.first());
    if (!choice.error.isEmpty())
        return cli::fail(2, choice.error);
    // The forms carry values through the session's patient: a file stands in for the session.
    const QString patientFile = parser.value(patientOption);
    if (!patientFile.isEmpty()) {
        const QString error = ReadPatientFile(patientFile, SessionPatient());
        if (!error.isEmpty())
            return cli::fail(1, error + QStringLiteral("; it is left as it was"));
    }
    const CaseResult result = runCase(choice.id, saved, args.mid(1), *format);
    if (!result.error.isEmpty())
        return cli::fail(2, result.error);
    if (!patientFile.isEmpty()) {
        const QString error = WritePatientFile(patientFile, SessionPatient());
        if (!error.isEmpty())
            return cli::fail(1, error);
    }
    if (*format == Format::Fhir) {
        cli::out(fhir::BundleJson({result.record}));
        return 0;
    }
    if (*format == Format::Csv)
        cli::out(kCsvHeader);
    print(result, *format);
    return 0;
}

int runBatchCommand(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOption(formatOption());
    if (const std::optional<int> done = cli::parse(parser, arguments, "batch", kBatchUsage))
        return *done;
    const std::optional<Format> format = formatOf(parser);
    if (!format)
        return 2;
    if (!parser.positionalArguments().isEmpty()) {
        std::fputs(kBatchUsage, stderr);
        return 2;
    }
    if (format == Format::Csv)
        cli::out(kCsvHeader); // one header, then a line per case
    std::string line;
    bool first = true;
    std::vector<ResultRecord> bundled; // --format fhir: one Bundle at the end
    bool anyFailed = false;
    FormShelf shelf; // one form per calculator, as it opened, for every case
    for (int number = 1; std::getline(std::cin, line) && !cli::outFailed(); ++number) {
        const QByteArray bytes = QByteArray::fromStdString(line).trimmed();
        if (bytes.isEmpty())
            continue;
        if (*format == Format::Text && !first)
            cli::out("\n"); // a blank line between records
        first = false;
        // Each case is a patient of its own: nothing typed in one case fills a box of the next.
        SessionPatient().clear();
        SessionHistory().clear();
        CaseResult result = runBatchLine(bytes, *format, shelf);
        if (!result.error.isEmpty())
            result.error = QStringLiteral("line %1: %2").arg(QString::number(number), result.error);
        if (*format != Format::Fhir) {
            print(result, *format);
        } else if (result.error.isEmpty()) {
            bundled.push_back(std::move(result.record));
        } else {
            // A Bundle has no place for a failed case: it is named where a person reads it.
            std::fputs(QStringLiteral("quorvane-cli: %1\n").arg(result.error).toUtf8().constData(), stderr);
            anyFailed = true;
        }
    }
    if (*format == Format::Fhir && !cli::outFailed())
        cli::out(fhir::BundleJson(bundled));
    return anyFailed ? 1 : 0;
}
