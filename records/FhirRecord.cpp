/*
 * Builds FHIR JSON from result records. Control runs from BundleJson through Bundle and
 * Observations down to observation(), which makes one resource out of one result and the record
 * around it. The small helpers answer with a null pointer or an empty optional when there is
 * nothing to give, and observation() then takes a fallback or leaves the element out. Bundle draws
 * new UUIDs and reads the clock on each call, so the same records give different bytes each time.
 */
#include "records/FhirRecord.h"

#include "catalogue/Calculators.h"
#include "records/UcumUnits.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>
#include <optional>

namespace fhir {

namespace {

// Gives null for an unknown calculator as well as for a field without an entry, so callers test
// one pointer. With two entries for a field the first one counts.
const ResultCode* codeOf(int calculatorId, int field)
{
    const CalculatorDescriptor* calculator = FindCalculator(calculatorId);
    if (!calculator)
        return nullptr;
    for (const ResultCode& code : calculator->codes)
        if (code.field == field)
            return &code;
    return nullptr;
}

// The number a shown text begins with ("86.0 ", "2557 Days\nor ..."); nothing for "N/A".
std::optional<double> leadingNumber(const QString& shown)
{
    // The number must be followed by white space or the end of the text. "86.0 " gives 86, while
    // "5%", "<15" and "1.5e3" give nothing and are then sent as words, not as a number cut short.
    static const QRegularExpression number(QStringLiteral("^\\s*(-?[0-9]+(?:\\.[0-9]+)?)(?:\\s|$)"));
    const QRegularExpressionMatch match = number.match(shown);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = match.captured(1).toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// "N/A", "Not applicable": a result these inputs do not call for.
bool notApplicable(const QString& shown)
{
    return shown == QLatin1String("N/A") ||
           shown.startsWith(QLatin1String("Not applicable"), Qt::CaseInsensitive);
}

// A FHIR dateTime: seconds and the offset from UTC, which FHIR requires with a time.
QString dateTime(const QDateTime& when)
{
    // Qt::ISODate writes no offset for a local time. Converting to a fixed offset first keeps the
    // same instant and makes toString add it, as in "+02:00".
    return when.toOffsetFromUtc(when.offsetFromUtc()).toString(Qt::ISODate);
}

QJsonObject quantity(double value, const QString& unit, const QString& ucum)
{
    QJsonObject q{{QStringLiteral("value"), value}};
    // A result without a unit has an empty `unit` but the code "1" from UcumCode, so "1" is shown
    // as its unit. For a unit unknown to the table the code is empty, and system and code are left
    // out together: a system without a code would say nothing.
    q.insert(QStringLiteral("unit"), unit.isEmpty() ? ucum : unit);
    if (!ucum.isEmpty()) {
        q.insert(QStringLiteral("system"), QLatin1String(kUcum));
        q.insert(QStringLiteral("code"), ucum);
    }
    return q;
}

QJsonObject text(const QString& value)
{
    return {{QStringLiteral("text"), value}};
}

// An input as a component: a number in its own unit, or the text of a choice ("Female", "yes").
std::optional<QJsonObject> component(const CopyRecord::Value& input)
{
    const QString value = input.value.trimmed();
    if (value.isEmpty())
        return std::nullopt;
    QJsonObject c{{QStringLiteral("code"), text(input.label)}};
    // A decimal comma is read as the form read it ("1,5" is 1.5, and the form named it).
    bool isNumber = false;
    double number = value.toDouble(&isNumber);
    // Exactly one comma is accepted. "1,2,3" stays a text, and so does "1.234,5", because the
    // replaced form "1.234.5" does not parse.
    if (!isNumber && value.count(u',') == 1)
        number = QString(value).replace(u',', u'.').toDouble(&isNumber);
    if (isNumber)
        c.insert(QStringLiteral("valueQuantity"), quantity(number, input.unit, UcumCode(input.unit)));
    else
        c.insert(QStringLiteral("valueString"), input.unit.isEmpty() ? value : value + u' ' + input.unit);
    return c;
}

QJsonObject observation(const ResultRecord& record, std::size_t k)
{
    const CopyRecord::Value& result = record.copy.results[k];
    // resultFields may be shorter than the results; a result beyond its end counts as field 0. The
    // size test also keeps the index in range.
    const int field = k < record.resultFields.size() ? record.resultFields[k] : 0;
    const ResultCode* declared = codeOf(record.calculatorId, field);
    const QString name = record.copy.calculator;

    QJsonObject coding;
    // A null pointer and an empty string both mean that the table declares no LOINC code.
    if (declared && declared->loinc && *declared->loinc) {
        coding = {{QStringLiteral("system"), QLatin1String(kLoinc)},
                  {QStringLiteral("code"), QLatin1String(declared->loinc)},
                  {QStringLiteral("display"), result.label}};
    } else {
        // The code joins the calculator's number and the field: calculator 210 with field 0 gives
        // "210-0". Renumbering either one changes the meaning of codes already exported.
        coding = {{QStringLiteral("system"), QLatin1String(kQuorvaneResults)},
                  {QStringLiteral("code"),
                   QStringLiteral("%1-%2").arg(QString::number(record.calculatorId), QString::number(field))},
                  {QStringLiteral("display"), result.label}};
    }
    // Several results of one calculator are told apart by their labels.
    const QString codeText =
        record.copy.results.size() > 1 ? name + QStringLiteral(": ") + result.label : name;

    QJsonObject o{{QStringLiteral("resourceType"), QStringLiteral("Observation")},
                  {QStringLiteral("status"), QStringLiteral("final")},
                  {QStringLiteral("code"), QJsonObject{{QStringLiteral("coding"), QJsonArray{coding}},
                                                       {QStringLiteral("text"), codeText}}},
                  {QStringLiteral("effectiveDateTime"), dateTime(record.copy.when)}};

    const QString shown = result.value.trimmed();
    // The number is tried first, then the words for "not applicable", then plain text, so an
    // Observation gets exactly one of the three elements. "2557 Days\nor ..." becomes the quantity
    // 2557 here, and its full text is added as a note further down.
    if (const std::optional<double> value = leadingNumber(shown)) {
        // The code the table declares for a result in a fixed unit; else the unit as shown.
        const QString ucum = declared && declared->ucum && *declared->ucum
                                 ? QString::fromLatin1(declared->ucum)
                                 : UcumCode(result.unit);
        o.insert(QStringLiteral("valueQuantity"), quantity(*value, result.unit, ucum));
    } else if (!notApplicable(shown)) {
        // A result in words (a KDIGO category) is a text.
        o.insert(QStringLiteral("valueString"), shown);
    } else {
        // FHIR allows dataAbsentReason only where there is no value, so this branch must stay
        // apart from the two above. The shown words are kept as its text.
        o.insert(
            QStringLiteral("dataAbsentReason"),
            QJsonObject{{QStringLiteral("coding"),
                         QJsonArray{QJsonObject{
                             {QStringLiteral("system"),
                              QStringLiteral("http://terminology.hl7.org/CodeSystem/data-absent-reason")},
                             {QStringLiteral("code"), QStringLiteral("not-applicable")}}}},
                        {QStringLiteral("text"), shown}});
    }
    if (!result.category.isEmpty())
        o.insert(QStringLiteral("interpretation"), QJsonArray{text(result.category)});

    QJsonArray notes;
    // A result with more than its number ("2557 Days\nor 365 weeks and 2 days") keeps its words.
    if (shown.contains(u'\n'))
        notes.append(text(shown));
    // Warnings, working and inputs belong to the whole record, so each Observation made from it
    // repeats them and can be read without the others.
    for (const QString& warning : record.copy.warnings)
        notes.append(text(QStringLiteral("Warning: ") + warning));
    if (!record.working.isEmpty())
        notes.append(text(QStringLiteral("Working:\n") + record.working.join(u'\n')));
    // FHIR JSON does not allow empty arrays, so the element is left out when nothing was
    // collected. The same holds for the components below and for the Bundle's entries.
    if (!notes.isEmpty())
        o.insert(QStringLiteral("note"), notes);

    const QStringList references = ReferencesOf(record);
    o.insert(QStringLiteral("method"),
             text(references.isEmpty()
                      ? name
                      : name + QStringLiteral(": ") + references.join(QStringLiteral("; "))));
    // Trimming drops the joining blank when the program name or the version is empty.
    o.insert(QStringLiteral("device"),
             QJsonObject{
                 {QStringLiteral("display"), (record.copy.program + u' ' + record.copy.version).trimmed()}});

    QJsonArray components;
    for (const CopyRecord::Value& input : record.copy.inputs)
        if (const std::optional<QJsonObject> c = component(input))
            components.append(*c);
    if (!components.isEmpty())
        o.insert(QStringLiteral("component"), components);
    return o;
}

} // namespace

// Blank results are skipped, but k still counts them: resultFields is matched by position, and a
// running number of the shown results would pair later ones with the wrong field.
std::vector<QJsonObject> Observations(const ResultRecord& record)
{
    std::vector<QJsonObject> observations;
    for (std::size_t k = 0; k < record.copy.results.size(); ++k)
        if (!record.copy.results[k].value.trimmed().isEmpty())
            observations.push_back(observation(record, k));
    return observations;
}

// A record whose results are all blank adds no entry. The Observations of all records lie side by
// side in one list, in record order.
QJsonObject Bundle(const std::vector<ResultRecord>& records)
{
    QJsonArray entries;
    for (const ResultRecord& record : records)
        for (const QJsonObject& o : Observations(record))
            entries.append(QJsonObject{
                {QStringLiteral("fullUrl"),
                 QStringLiteral("urn:uuid:") + QUuid::createUuid().toString(QUuid::WithoutBraces)},
                {QStringLiteral("resource"), o}});
    QJsonObject bundle{{QStringLiteral("resourceType"), QStringLiteral("Bundle")},
                       {QStringLiteral("type"), QStringLiteral("collection")},
                       {QStringLiteral("timestamp"), dateTime(QDateTime::currentDateTime())}};
    if (!entries.isEmpty())
        bundle.insert(QStringLiteral("entry"), entries);
    return bundle;
}

QByteArray BundleJson(const std::vector<ResultRecord>& records)
{
    return QJsonDocument(Bundle(records)).toJson(QJsonDocument::Indented);
}

} // namespace fhir
