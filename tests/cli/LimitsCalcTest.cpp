// The two tiers of input limits through quorvane-cli calc, as a clinician meets them: an impossible
// value gives no result and says why (and which unit was probably meant), an implausible one keeps
// its result but not its category, text that is not a plain number is refused, and a unit typed
// after the number switches the box's list.
#include "tests/cli/CliRunner.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>

namespace {

// One expected entry of the form's "hints" array. The test compares all three members for equality
// and matches entries by position, so a row must list its hints in the order the program prints
// them.
struct Hint {
    int item;
    const char* kind;
    const char* text; // the whole text, or its end after "…"
};

// One run of the calculator and what its printed form must hold. The fields under shown are a
// selection, and a field left out of it is not checked. The hints and categories are complete: one
// more or one fewer than the row lists fails the test.
struct LimitCase {
    // GoogleTest finds this friend by argument-dependent lookup and prints the row's name when a
    // case fails, instead of a dump of the struct's bytes.
    friend void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    QStringList args;                                       // after "calc"
    std::vector<std::pair<const char*, const char*>> shown; // item (field or list), its text
    std::vector<Hint> hints;
    // A row that leaves this out expects no category at all, because the test then compares the
    // printed object with an empty one.
    std::vector<std::pair<const char*, const char*>> categories{}; // every category shown
};

// Holds no state: each row starts its own process. The rows register under the prefix "Bedside/",
// which keeps them apart from the plain TEST further down that uses the same suite name.
class LimitsCalc : public ::testing::TestWithParam<LimitCase> {};

TEST_P(LimitsCalc, ShowsWhatTheInputsAllow)
{
    const LimitCase& c = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + c.args);
    // Refused or impossible input still ends with exit code 0; the problem is reported inside the
    // form. Any other code stops the test here, as there would be no form to compare.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject form = QJsonDocument::fromJson(run.out).object();
    for (const auto& [item, text] : c.shown)
        EXPECT_EQ(shownAt(form, QLatin1String(item)), QString::fromUtf8(text))
            << "item " << item << " in " << run.out.toStdString();
    // A form without "hints" gives an empty array here, so a row that expects none passes whether
    // the key is missing or its array is empty.
    const QJsonArray hints = form.value(QLatin1String("hints")).toArray();
    // This has to be an ASSERT: the loop below indexes both lists with the same k, which is only
    // valid once their lengths are known to agree.
    ASSERT_EQ(hints.size(), qsizetype(c.hints.size())) << run.out.toStdString();
    for (std::size_t k = 0; k < c.hints.size(); ++k) {
        const QJsonObject hint = hints[qsizetype(k)].toObject();
        EXPECT_EQ(hint.value(QLatin1String("item")).toInt(), c.hints[k].item);
        EXPECT_EQ(hint.value(QLatin1String("kind")).toString(), QLatin1String(c.hints[k].kind));
        EXPECT_EQ(hint.value(QLatin1String("text")).toString(), QString::fromUtf8(c.hints[k].text));
    }
    // The expected object is built whole and compared in one step, so a category on a result the
    // row does not mention fails too. The order in which a row lists its categories does not
    // matter, since QJsonObject compares by key.
    QJsonObject categories;
    for (const auto& [item, text] : c.categories)
        categories.insert(QLatin1String(item), QString::fromUtf8(text));
    EXPECT_EQ(form.value(QLatin1String("categories")).toObject(), categories) << run.out.toStdString();
}

// An impossible value empties the result and gives no category, while an implausible one keeps the
// number under "Check the inputs": 70 kg at 1.75 cm is 70 / 0.0175² = 228571.4. The kind
// "not-a-number" covers two outcomes: text that is refused, and text that was read with its unit,
// which still gives a result. So 154 lbs and 5.75 ft become 69.85 kg and 1.7526 m, and the BMI is
// 22.7. New rows must keep both outcomes apart through the hint's text, as the kind alone does not
// tell them.
INSTANTIATE_TEST_SUITE_P(
    Bedside, LimitsCalc,
    ::testing::Values(
        LimitCase{"NegativeWeight",
                  {"bmi", "weight=-70", "height=175"},
                  {{"1110", ""}},
                  {{1010, "impossible", "Weight -70 kg cannot be negative."}}},
        LimitCase{"WeightPastAnyPatient",
                  {"bmi", "weight=800", "height=175"},
                  {{"1110", ""}},
                  {{1010, "impossible", "Weight 800 kg is impossible: above 700 kg. Is the unit lb?"}}},
        LimitCase{"TwoPointsAndATypedUnit",
                  {"bmi", "weight=70kg", "height=1.2.3"},
                  {{"1110", ""}, {"1010", "70"}, {"1011", "kg"}},
                  {{1010, "not-a-number", "Weight: \u201c70kg\u201d read as 70 kg."},
                   {1012, "not-a-number", "Height: \u201c1.2.3\u201d is not a number."}}},
        LimitCase{"UnitsAsNotesWriteThem",
                  {"bmi", "weight=154 lbs", "height=5.75 ft"},
                  {{"1110", "22.7"}, {"1011", "lb"}, {"1013", "feet"}},
                  {{1010, "not-a-number",
                    "Weight: \u201c154 lbs\u201d read as 154 lb; the unit list now shows lb."},
                   {1012, "not-a-number",
                    "Height: \u201c5.75 ft\u201d read as 5.75 feet; the unit list now shows feet."}},
                  {{"1110", "Normal weight (WHO adult class 18.5\u201324.9)"}}},
        LimitCase{"CyrillicLetterIsNoDigit",
                  {"bmi", "weight=1\u04315", "height=175"},
                  {{"1110", ""}},
                  {{1010, "not-a-number", "Weight: \u201c1\u04315\u201d is not a number."}}},
        LimitCase{"PastTheArithmetic",
                  {"bmi", "weight=70", "height=1e309"},
                  {{"1110", ""}},
                  {{1012, "not-a-number", "Height: \u201c1e309\u201d is too large to calculate with."}}},
        LimitCase{"MetresTypedInCentimetres",
                  {"bmi", "weight=70", "height=1.75"},
                  {{"1110", "228571.4"}},
                  {{1012, "implausible", "Height 1.75 cm is implausibly low. Is the unit m?"}},
                  {{"1110", "Check the inputs"}}},
        LimitCase{"HeightInMetres",
                  {"bmi", "weight=70", "height=1.75:m"},
                  {{"1110", "22.9"}},
                  {},
                  {{"1110", "Normal weight (WHO adult class 18.5\u201324.9)"}}},
        // A pasted lab value: the unit after the number is the box's own, so the list takes it and the
        // implausibility check sees 1.1 mg/dl.
        LimitCase{"PastedCreatinineInMgPerDl",
                  {"23", "age=60", "sex=female", "creatinine=1.1 mg/dL:umol/l"},
                  {{"1207", "58"}, {"1203", "1.1"}, {"1204", "mg/dl"}},
                  {{1203, "not-a-number",
                    "Creatinine: \u201c1.1 mg/dL\u201d read as 1.1 mg/dl; the unit list now shows mg/dl."}},
                  {{"1207", "KDIGO G3a: mildly to moderately decreased"}}},
        LimitCase{
            "UnitTheBoxDoesNotOffer",
            {"23", "age=60", "sex=female", "creatinine=1.1 mmHg"},
            {{"1207", ""}, {"1209", ""}},
            {{1203, "not-a-number",
              "Creatinine: \u201c1.1 mmHg\u201d is not a number. The units here are umol/l, mmol/l, mg/dl, "
              "mg/l."}}},
        // An optional box refused empties only the result it enters.
        LimitCase{"AlbuminuriaThatIsNoNumber",
                  {"23", "age=60", "sex=female", "creatinine=80", "albumin/creatinine-ratio=3O"},
                  {{"1207", "73"}, {"1209", ""}},
                  {{1205, "not-a-number", "Albumin/creatinine ratio: \u201c3O\u201d is not a number."}},
                  {{"1207", "KDIGO G2: mildly decreased"}}},
        LimitCase{"NephroticAlbuminuriaIsPlausible",
                  {"23", "age=60", "sex=female", "creatinine=80", "albumin/creatinine-ratio=10000"},
                  {{"1207", "73"}},
                  {},
                  {{"1207", "KDIGO G2: mildly decreased"}}},
        LimitCase{
            "ChildInAnAdultEquation",
            {"2", "age=12", "weight=40", "plasma-creatinine=50", "gender=male"},
            {{"1046", "126"}},
            {{1037, "implausible", "Age 12 years: the equation is for adults: see the page for children."}},
            {{"1046", "Check the inputs"}}},
        // 60 kPa is more than FiO2 60 % can give at sea level.
        LimitCase{"PaO2TheFiO2CannotGive",
                  {"30", "pao2=60", "fio2=60"},
                  {{"1284", ""}},
                  {{1281, "impossible",
                    "PaO2 60 kPa is impossible on FiO2 60 % (at most 57.0 kPa). Is the unit mmHg?"}}},
        LimitCase{"PaO2InMmHgOnSixtyPercent",
                  {"30", "pao2=60:mmHg", "fio2=60"},
                  {{"1284", "100"}},
                  {},
                  {{"1284", "Severe ARDS range (\u2264100)"}}},
        LimitCase{"FiO2TypedAsAFraction",
                  {"30", "pao2=80:mmHg", "fio2=0.4"},
                  {{"1284", ""}},
                  {{1283, "impossible", "FiO2 0.4 % is impossible: below 15 %. 0.4 means 40 %?"}}},
        LimitCase{"GradientOfAPaO2TheFiO2CannotGive",
                  {"6", "pao2=60", "paco2=5", "fio2=60"},
                  {{"1087", ""}},
                  {{1077, "impossible",
                    "PaO2 60 kPa is impossible on FiO2 60 % (at most 57.0 kPa). Is the unit mmHg?"}}},
        LimitCase{"VenousAboveArterial",
                  {"22", "hb=15", "sao2=70", "svo2=75"},
                  {{"1093", ""}},
                  {{1092, "impossible",
                    "SvO2 75 % is impossible: it must be below SaO2 70 %. Are the two swapped?"}}},
        LimitCase{"SaturationOverAHundred",
                  {"22", "hb=15", "sao2=120", "svo2=70"},
                  {{"1093", ""}},
                  {{1090, "impossible", "SaO2 120 % is impossible: above 100 %."}}}),
    [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The working printed for a result the frame emptied ends by saying why it is not shown, so that
// its arithmetic (a division by an FiO2 of 0.004) is never read as a result.
TEST(LimitsCalc, TheWorkingSaysWhatWasNotShown)
{
    // The same input as the row FiO2TypedAsAFraction. Taken literally, 0.4 % is a fraction of
    // 0.004, and 80 / 0.004 would print a ratio of 20000.
    const CliResult run = runCli({QStringLiteral("calc"), QStringLiteral("30"),
                                  QStringLiteral("pao2=80:mmHg"), QStringLiteral("fio2=0.4")});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonArray working =
        QJsonDocument::fromJson(run.out).object().value(QLatin1String("working")).toArray();
    // Guards the call to last() below, which must not be made on an empty array.
    ASSERT_FALSE(working.isEmpty());
    // The note has to be the final line, after the arithmetic it disowns. Behind "Not shown: " it
    // repeats the hint's text word for word, so a change to that wording must be made here and in
    // the table above.
    EXPECT_EQ(working.last().toString(),
              QStringLiteral("Not shown: FiO2 0.4 % is impossible: below 15 %. 0.4 means 40 %?"));
}

} // namespace
