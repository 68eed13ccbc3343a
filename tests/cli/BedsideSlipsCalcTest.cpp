// Slips a busy clinician makes, run as a bedside user runs them: each case must give the sound
// answer, never a confident wrong one. A row names what the output must hold and what it must not.
#include "tests/cli/CliRunner.h"

#include <gtest/gtest.h>

namespace {

// Runs the command line tool once per row, as a user would, and searches the text it prints. A
// row's arguments go after "calc"; the run must exit with 0, then each text in holds must occur in
// the output and each text in lacks must not. Rows that pass the format flag with "text" look for
// whole lines of the copy record, and the others look for fragments of the printed JSON object.
// The rows share no state, because each starts a process of its own.
struct SlipRow {
    const char* name;
    QStringList args; // after "calc"
    QStringList holds;
    // The empty default lets a row that forbids nothing leave out its last braces, as most rows
    // here do.
    QStringList lacks{};
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of SlipRow.
// Without it a failing row would be printed as raw bytes instead of its name.
void PrintTo(const SlipRow& row, std::ostream* os)
{
    *os << row.name;
}

class BedsideSlips : public ::testing::TestWithParam<SlipRow> {};

TEST_P(BedsideSlips, GiveTheSoundAnswer)
{
    const SlipRow& row = GetParam();
    const CliResult run = runCli(QStringList{QStringLiteral("calc")} + row.args);
    // Stops here on a refused run, so that the texts below are not reported missing when the cause
    // is already in the error output.
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString out = QString::fromUtf8(run.out);
    // These are plain substring searches. That is why record lines are written with a newline on
    // both sides: "\nSex: Male\n" can't match inside a longer line.
    for (const QString& text : row.holds)
        EXPECT_TRUE(out.contains(text)) << "missing " << text.toStdString() << " in\n" << out.toStdString();
    for (const QString& text : row.lacks)
        EXPECT_FALSE(out.contains(text)) << "has " << text.toStdString() << " in\n" << out.toStdString();
}

const QString kText = QStringLiteral("--format");

// The expected numbers can be checked by hand. In the osmolar row the number 14 stays in mg/dL
// when the choice changes to urea, so it counts as about 2.33 mmol/l: 300 - (2 x 140 + 5.0 + 2.33)
// gives 12.7, whereas 14 mg/dL of BUN would be 5 mmol/l and give 10. In the Fick row 3.5536606 /
// 2.2 gives 1.6, and a second division would give 0.7. In the urea excretion row (280 x 1) / (14 x
// 100) gives 20.0 %.
INSTANTIATE_TEST_SUITE_P(
    Cases, BedsideSlips,
    ::testing::Values(
        // The copy record names every choice the result depends on.
        SlipRow{"RecordShowsSexAndRace",
                {"18", kText, "text", "age=60", "plasma-creatinine=1.0:mg/dl", "gender=male", "black=on"},
                {"\nSex: Male\n", "\nBlack race: yes\n", "\nGFR: 98 "}},
        SlipRow{"RecordShowsAnUnpickedSex",
                {"2", kText, "text", "age=60", "weight=70", "plasma-creatinine=100"},
                {"\nSex: (not picked)\n", "\nCrCl: (no result)\n", "Warning: Sex is not picked"}},
        SlipRow{"RecordShowsBunOrUreaAndTheEquation",
                {"16", kText, "text", "sodium=140", "bun-or-urea=5:mmol/l", "glucose=5",
                 "measured-osmolality=300"},
                {"\nBUN or urea: 5 mmol/l\n", "\nBUN or urea choice: Urea\n"}},
        SlipRow{"RecordShowsTheBsaEquation",
                {"1", kText, "text", "weight=70", "height=175"},
                {"\nBSA equation: "}},
        SlipRow{"RecordShowsTheAgeGroup",
                {"21", kText, "text", "starting-hct=45", "allowable-hct=30", "weight=70"},
                {"\nAge group: "},
                {"Dialog\n"}},
        SlipRow{"RecordNamesTheFickForm",
                {"22", kText, "text", "hb=15", "sao2=98", "svo2=70"},
                {"Cardiac output (Fick)\n", "\nPer m2 (BSA): no\n"},
                {"Dialog\n"}},
        SlipRow{
            "RecordShowsTheDatesOfTheAgeCalculator",
            {"20", kText, "text", "date-of-birth=1980-02-29T00:00:00", "current-date=2026-12-18T00:00:00"},
            {"\nDate of birth: 1980-02-29\n", "\nDate of calculation: 2026-12-18\n"}},
        // No silent default decides the result.
        SlipRow{"OsmolarSwitchToUreaKeepsTheUnitUnderTheNumber",
                {"16", "bun-or-urea-choice=BUN", "bun-or-urea=14:mg/dL", "sodium=140", "glucose=90:mg/dl",
                 "measured-osmolality=300", "bun-or-urea-choice=Urea"},
                {"\"1138\":\"12.7\""}},
        SlipRow{"MeasuredClearanceWithoutBsaIsNotNormalised",
                {"12", "urine-volume=1440", "urinary-creatinine=10000", "plasma-creatinine=100",
                 "creatinine-clearance-unit=ml/min/1.72m2"},
                {"\"1125\":\"100.0 \"", "not normalised: no BSA", "\"text\":\"ml/min\""}},
        // Units and readings clinicians use.
        SlipRow{"UrineAlbuminInMgPerLitre",
                {"15", "urinary-albumin=30", "urinary-creatinine=10:mmol/l"},
                {"\"1135\":\"26.5\"", "\"hints\":[]"},
                {"mg/dL?"}},
        SlipRow{"UrineAlbuminRatioInMgPerMmol",
                {"15", "urinary-albumin=30", "urinary-creatinine=10:mmol/l",
                 "albumin/creatinine-ratio-unit=mg/mmol"},
                // 2.99999 mg/mmol is 26.5 mg/g: A1, in whichever unit it is shown.
                {"\"1135\":\"3.0\"", "KDIGO A1"}},
        SlipRow{"FickIndexDividesOnceByTheBsaTyped",
                {"22", "vo2=200", "hb=15", "sao2=98", "svo2=70", "use-bsa=on", "bsa=2.2"},
                {"\"1093\":\"1.6\"", "CI = 3.5536606 l/min \u00F7 2.2 m2"}},
        SlipRow{"DeltaRatioNeedsARaisedGapAndALowBicarbonate",
                {"28", "serum-sodium=140", "serum-chloride=106", "bicarbonate=23.5", "albumin=40"},
                {"Not applicable", "\"kind\":\"not-applicable\"", "HCO3 is not low (22 or more)"},
                {"Normal-AG"}},
        SlipRow{"FeureaInUreaNitrogen",
                {"29", "plasma-urea=14:mg/dL BUN", "urine-urea=280:mg/dL UUN", "plasma-creatinine=1:mg/dl",
                 "urine-creatinine=100:mg/dl"},
                {"\"1279\":\"20.0\"", "Plasma urea 14 mg/dL BUN = 5.00 mmol/l"}},
        SlipRow{"PbwShortHeightAndNoAdjustedWeight",
                {"27", "height=150", "sex=female", "actual-weight=50"},
                {"152.4 cm (60 in)", "not above 120 % of PBW"}},
        SlipRow{"QtcCategoryInSeconds",
                {"19", "--saved", "1,1,0", "qt-interval=400", "rr-interval=800"},
                {"men <0.450, women <0.460 s"}},
        SlipRow{"AgeWithBirthAfterTheDate",
                {"20", "date-of-birth=2027-01-01T00:00:00", "current-date=2026-12-18T00:00:00"},
                {"the date of birth is after the date of calculation"}}),
    [](const testing::TestParamInfo<SlipRow>& info) { return std::string(info.param.name); });

} // namespace
