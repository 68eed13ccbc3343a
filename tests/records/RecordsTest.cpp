// FHIR, CSV and text of result records built by hand: what a receiving system is given for each
// kind of result and input.
#include "records/FhirRecord.h"
#include "records/RecordTable.h"
#include "records/UcumUnits.h"
#include "tests/common/TestSupport.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// A missing key, or a value that is not an object, gives an empty object. Chained lookups
// therefore run on to an empty text and fail the comparison instead of crashing.
QJsonObject at(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toObject();
}

// Gives an empty string for a missing key and also for a value of another JSON type, so a number
// written where a text belongs fails too.
QString textAt(const QJsonObject& o, const char* key)
{
    return o.value(QLatin1String(key)).toString();
}

// With no coding array, at(0) yields an undefined value and the result is an empty object, so
// callers need no size check first.
QJsonObject firstCoding(const QJsonObject& observation)
{
    return at(observation, "code").value(QLatin1String("coding")).toArray().at(0).toObject();
}

// A Cockcroft-Gault record as a form would give it, at 10:42 two hours east of UTC.
ResultRecord clearance()
{
    // Built anew on every call, so a test may change its copy freely.
    ResultRecord r;
    r.calculatorId = 2;
    r.copy.calculator = QStringLiteral("Estimated Clearance of Creatinine (Cockroft)");
    // The order matters, as the tests read the components by index. The blank input stands last,
    // so leaving it out moves none of the others: Age stays 0, Weight 1 and Gender 3.
    r.copy.inputs = {
        {QStringLiteral("Age"), QStringLiteral("60"), QStringLiteral("Years"), {}},
        {QStringLiteral("Weight"), QStringLiteral("154,5"), QStringLiteral("lb"), {}},
        {QStringLiteral("Plasma creatinine"), QStringLiteral("1.1"), QStringLiteral("mg/dl"), {}},
        {QStringLiteral("Gender"), QStringLiteral("Female"), {}, {}},
        {QStringLiteral("Unused"), QString(), QStringLiteral("kg"), {}}};
    // The space after 62 is deliberate: the number must still read as 62.0 in FHIR, and the CSV
    // and text must show "62 ml/min" with a single space.
    r.copy.results = {
        {QStringLiteral("CrCl"), QStringLiteral("62 "), QStringLiteral("ml/min"), QStringLiteral("Mild")}};
    // Runs parallel to results, one field number for each result in the same order.
    r.resultFields = {1046};
    r.copy.warnings = {QStringLiteral("Weight \"154,5\" read as 154.5")};
    // The zone is a fixed offset of 7200 seconds, so the expected "+02:00" does not depend on the
    // zone of the machine running the test.
    r.copy.when = QDateTime(QDate(2027, 1, 3), QTime(10, 42, 5), QTimeZone(7200));
    r.copy.program = QStringLiteral("Quorvane");
    r.copy.version = QStringLiteral("1.2.0");
    // The line that begins with "Reference: " has a second use: without that prefix and after the
    // calculator's name, it becomes the method text of the Observation.
    r.working = {QStringLiteral("CrCl = (140 - age) x weight / (72 x creatinine)"),
                 QStringLiteral("Reference: Cockcroft DW, Gault MH. Nephron 1976;16:31-41")};
    return r;
}

TEST(FhirRecord, ObservationCarriesCodeQuantityTimeInterpretationMethodAndInputs)
{
    const std::vector<QJsonObject> observations = fhir::Observations(clearance());
    // Fatal, because the next line takes element 0 of the vector without a range check.
    ASSERT_EQ(observations.size(), 1u);
    const QJsonObject& o = observations[0];
    EXPECT_EQ(textAt(o, "status"), QStringLiteral("final"));
    EXPECT_EQ(textAt(firstCoding(o), "system"), QStringLiteral("http://loinc.org"));
    EXPECT_EQ(textAt(firstCoding(o), "code"), QStringLiteral("35591-7"));
    // A calculator with one result is named alone here. With several results the result's name
    // follows after a colon, as the next test shows.
    EXPECT_EQ(textAt(at(o, "code"), "text"), QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"));
    EXPECT_EQ(textAt(o, "effectiveDateTime"), QStringLiteral("2027-01-03T10:42:05+02:00"));
    const QJsonObject value = at(o, "valueQuantity");
    // Exact comparison of doubles is sound here, since 62 and the 154.5 below have exact binary
    // forms.
    EXPECT_EQ(value.value(QLatin1String("value")).toDouble(), 62.0);
    EXPECT_EQ(textAt(value, "unit"), QStringLiteral("ml/min"));
    EXPECT_EQ(textAt(value, "system"), QStringLiteral("http://unitsofmeasure.org"));
    // The unit keeps the form's spelling "ml/min", while the code is the UCUM one with a capital
    // L.
    EXPECT_EQ(textAt(value, "code"), QStringLiteral("mL/min"));
    EXPECT_EQ(textAt(o.value(QLatin1String("interpretation")).toArray().at(0).toObject(), "text"),
              QStringLiteral("Mild"));
    EXPECT_EQ(
        textAt(at(o, "method"), "text"),
        QStringLiteral(
            "Estimated Clearance of Creatinine (Cockroft): Cockcroft DW, Gault MH. Nephron 1976;16:31-41"));
    EXPECT_EQ(textAt(at(o, "device"), "display"), QStringLiteral("Quorvane 1.2.0"));
    // Warnings come before the working, so one warning plus the working makes two notes.
    const QJsonArray notes = o.value(QLatin1String("note")).toArray();
    ASSERT_EQ(notes.size(), 2);
    EXPECT_TRUE(textAt(notes.at(0).toObject(), "text").startsWith(QLatin1String("Warning: Weight")));
    EXPECT_TRUE(textAt(notes.at(1).toObject(), "text").startsWith(QLatin1String("Working:\nCrCl =")));

    // The empty box is left out; a decimal comma reads as the form read it; a choice is a text.
    const QJsonArray components = o.value(QLatin1String("component")).toArray();
    // Five inputs less the blank one.
    ASSERT_EQ(components.size(), 4);
    const QJsonObject weight = at(components.at(1).toObject(), "valueQuantity");
    EXPECT_EQ(weight.value(QLatin1String("value")).toDouble(), 154.5);
    EXPECT_EQ(textAt(weight, "code"), QStringLiteral("[lb_av]"));
    EXPECT_EQ(textAt(at(components.at(0).toObject(), "valueQuantity"), "code"), QStringLiteral("a"));
    // Gender has neither a number nor a unit, so it is carried as valueString and not as a
    // quantity.
    EXPECT_EQ(textAt(components.at(3).toObject(), "valueString"), QStringLiteral("Female"));
    EXPECT_EQ(textAt(at(components.at(3).toObject(), "code"), "text"), QStringLiteral("Gender"));
}

TEST(FhirRecord, ResultsWithoutANumberOrACodeAreWhatTheyAre)
{
    // Only the calculator and its results are replaced; inputs, time and working stay those of the
    // clearance record.
    ResultRecord r = clearance();
    r.calculatorId = 28; // a calculator with several results and no LOINC code
    r.copy.calculator = QStringLiteral("Anion Gap (Albumin)");
    r.copy.results = {{QStringLiteral("Anion gap"), QStringLiteral("12"), QStringLiteral("mmol/l"), {}},
                      {QStringLiteral("Delta ratio"), QStringLiteral("N/A"), {}, {}},
                      {QStringLiteral("Corrected anion gap"), QString(), QStringLiteral("mmol/l"), {}},
                      {QStringLiteral("KDIGO"), QStringLiteral("G2 A1"), {}, {}}};
    // Pairs with the results by position, counted before the empty one is dropped. If the numbers
    // were matched afterwards, "G2 A1" would take 1267 in place of 1209.
    r.resultFields = {1266, 1268, 1267, 1209};
    const std::vector<QJsonObject> observations = fhir::Observations(r);
    ASSERT_EQ(observations.size(), 3u) << "an empty result is no Observation";
    EXPECT_EQ(textAt(firstCoding(observations[0]), "system"), QLatin1String(fhir::kQuorvaneResults));
    // The calculator's id and the result's field number joined by a hyphen: 28 and 1266.
    EXPECT_EQ(textAt(firstCoding(observations[0]), "code"), QStringLiteral("28-1266"));
    EXPECT_EQ(textAt(firstCoding(observations[0]), "display"), QStringLiteral("Anion gap"));
    EXPECT_EQ(textAt(at(observations[0], "code"), "text"), QStringLiteral("Anion Gap (Albumin): Anion gap"));
    EXPECT_EQ(textAt(at(observations[0], "valueQuantity"), "code"), QStringLiteral("mmol/L"));
    // "N/A": not applicable, with no value.
    EXPECT_FALSE(observations[1].contains(QLatin1String("valueQuantity")));
    EXPECT_EQ(
        textAt(
            at(observations[1], "dataAbsentReason").value(QLatin1String("coding")).toArray().at(0).toObject(),
            "code"),
        QStringLiteral("not-applicable"));
    // A category in words is a text.
    EXPECT_EQ(textAt(observations[2], "valueString"), QStringLiteral("G2 A1"));

    // Three Observations from r and one from the clearance record give the four entries below.
    const QJsonObject bundle = fhir::Bundle({r, clearance()});
    EXPECT_EQ(textAt(bundle, "type"), QStringLiteral("collection"));
    const QJsonArray entries = bundle.value(QLatin1String("entry")).toArray();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(textAt(entries.at(0).toObject(), "fullUrl").startsWith(QLatin1String("urn:uuid:")));
    // Entries need distinct addresses even when they come from the same record.
    EXPECT_NE(textAt(entries.at(0).toObject(), "fullUrl"), textAt(entries.at(1).toObject(), "fullUrl"));
    EXPECT_FALSE(fhir::Bundle({}).contains(QLatin1String("entry")))
        << "an empty Bundle has no empty entry list";
}

TEST(RecordTable, CsvQuotesWhatNeedsItAndTextEndsWithTheWorking)
{
    ResultRecord r = clearance();
    // Holds a quote, a comma and a line break together. The field is quoted once, its inner quotes
    // are doubled and the line break stays as it is.
    r.copy.calculator = QStringLiteral("Say \"hi\", twice\nplease");
    const QByteArray csv = records::Csv({r});
    EXPECT_TRUE(csv.startsWith("time,calculator,inputs,results,categories,hints\r\n")) << csv.toStdString();
    EXPECT_TRUE(csv.contains(",\"Say \"\"hi\"\", twice\nplease\",")) << csv.toStdString();
    // The inputs keep the text as typed, "154,5", not the number read from it. That comma is what
    // makes the whole field need quotes. The blank input leaves no trace, not even a separator.
    EXPECT_TRUE(
        csv.contains(",\"Age 60 Years; Weight 154,5 lb; Plasma creatinine 1.1 mg/dl; Gender Female\","))
        << csv.toStdString();
    // No comma, quote or line break occurs in these two fields, so they stay bare.
    EXPECT_TRUE(csv.contains(",CrCl 62 ml/min,CrCl: Mild,")) << csv.toStdString();
    EXPECT_TRUE(csv.endsWith("\r\n"));
    EXPECT_EQ(records::CsvField(QStringLiteral("plain")), QStringLiteral("plain"));
    // A carriage return on its own must be quoted too, as a reader could take it for the end of a
    // row.
    EXPECT_EQ(records::CsvField(QStringLiteral("a\rb")), QStringLiteral("\"a\rb\""));

    // Two records, so that the separator between them can be seen.
    const QString text = records::Text({clearance(), clearance()});
    EXPECT_TRUE(text.contains(QStringLiteral("CrCl: 62 ml/min; Mild\n"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Working:\n")), 2);
    // The last working line of the first record, one empty line, then the heading of the second.
    EXPECT_TRUE(text.contains(QStringLiteral("Nephron 1976;16:31-41\n\nEstimated Clearance")))
        << "a blank line between";
}

TEST(UcumUnits, TheFormsSpellingsHaveTheirCodes)
{
    // The last row and the row with no unit differ on purpose: an empty unit is the dimensionless
    // "1", while an unknown spelling gives an empty code. The shown texts are the form's own, so
    // "cmH20" has a zero and "inchs" its extra letter.
    const std::pair<const char*, const char*> cases[] = {{"mmHg", "mm[Hg]"},
                                                         {"cmH20", "cm[H2O]"},
                                                         {"ml/min/1.73m2", "mL/min/{1.73_m2}"},
                                                         {"umol/l", "umol/L"},
                                                         {"inchs", "[in_i]"},
                                                         {"feet", "[ft_i]"},
                                                         {"c/mm3", "/mm3"},
                                                         {"", "1"},
                                                         {"Years", "a"},
                                                         {"mg/dL BUN", "mg/dL{BUN}"},
                                                         {"KiloCalorie", "kcal/d"},
                                                         {"no such unit", ""}};
    for (const auto& [shown, code] : cases)
        EXPECT_EQ(UcumCode(QString::fromUtf8(shown)), QString::fromLatin1(code)) << shown;
}

} // namespace
