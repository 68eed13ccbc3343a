// quorvane-cli table as a process: what it writes for each kind of row, its summary and exit
// codes, damaged tables named by line, and an output file that a failed run leaves alone.
#include "tests/cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Describes one run of quorvane-cli table: the arguments, the bytes on standard input, and the
// exit code, output and message expected back. The test feeds input to the process and checks the
// three results. Each case is complete in itself and needs no file, as the table goes in by
// standard input and comes out by standard output.
struct TableCase {
    // Used as the test's name, so it must be unique among the cases and hold only characters
    // GoogleTest accepts in a name.
    const char* name;
    // What follows the word table: first the calculator, by name or by number as in bmi or 22,
    // then the options.
    QStringList args;
    // Raw bytes, since line ends, quotes and UTF-8 must reach the process just as written. The
    // units case ends its lines with CR LF and expects the same in the output, while the other
    // cases that check the output use a bare LF.
    QByteArray input;
    // The cases expect 0 when all rows are computed, or when rows are refused under --keep-going.
    // They expect 1 for refused rows without that option and for damaged or empty tables, and 2
    // for a wrong command line, a column that no input gets or an unknown calculator.
    int exitCode;
    // Left empty mainly by the cases about damaged tables and usage errors, which are judged by
    // their exit code and message.
    QByteArray out; // the whole standard output; empty: not checked
    // The case on tab-separated text leaves this empty; each message contains the empty text, so
    // nothing is asked of standard error there.
    QByteArray err; // a part of standard error
};

class TableCommand : public ::testing::TestWithParam<TableCase> {};

// The checks are all EXPECT and not ASSERT, so a wrong exit code still lets the output and the
// message be compared, and one run shows all that differs.
TEST_P(TableCommand, WritesExitsAndSays)
{
    const TableCase& c = GetParam();
    // The case's input goes to the process as its standard input, which is why the messages about
    // damaged tables can name "standard input" in place of a file.
    const CliResult r = runCli(QStringList{QStringLiteral("table")} + c.args, c.input);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
    if (!c.out.isEmpty()) {
        // The whole output is compared byte for byte, so a changed quote, line end or column order
        // fails, even where the numbers are right.
        EXPECT_EQ(r.out, c.out);
    }
    EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
}

// The columns the bmi calculator adds after those of the input: three for its one result, then the
// hints. It is a QByteArray so that a literal can be joined to it with +, which two plain literals
// would not allow. The tab-separated case spells its header out, as the commas here do not fit it.
const QByteArray kBmiHeader = "bmi,bmi_unit,bmi_category,hints";

INSTANTIATE_TEST_SUITE_P(
    Rows, TableCommand,
    ::testing::Values(
        // Rows come back byte for byte, quoted fields and their line breaks included; the line end
        // is the header's.
        TableCase{
            "EveryRowAsReadWithItsResults",
            {QStringLiteral("bmi")},
            "note,weight,height\n\"a, \"\"b\"\"\nc\",70,175\nplain,154 lb,69\n",
            0,
            "note,weight,height," + kBmiHeader +
                "\n\"a, \"\"b\"\"\nc\",70,175,22.9,kg/m2,Normal weight (WHO adult class 18.5\xe2\x80\x93"
                "24.9),\nplain,154 lb,69,146.7,kg/m2,Obesity class III (WHO adult class \xe2\x89\xa5"
                "40),Weight: \xe2\x80\x9c"
                "154 lb\xe2\x80\x9d read as 154 lb; the unit list now shows lb.\n",
            "2 rows read, 2 computed, 0 refused"},
        // Units from a column and from --map; a row refused keeps empty results and says why.
        TableCase{
            "UnitsFromAColumnAndFromMap",
            {QStringLiteral("bmi"), QStringLiteral("--map"), QStringLiteral("h=height:inchs")},
            "weight,weight_unit,h\r\n154,lb,69\r\n,kg,69\r\n70,stone,69\r\n",
            1,
            "weight,weight_unit,h," + kBmiHeader +
                "\r\n154,lb,69,22.7,kg/m2,Normal weight (WHO adult class 18.5\xe2\x80\x93"
                "24.9),\r\n,kg,69,,,,Weight is missing.\r\n70,stone,69,,,,\"Weight: the unit \xe2\x80\x9c"
                "stone\xe2\x80\x9d is not offered; the units here are kg, lb.\"\r\n",
            "3 rows read, 1 computed, 2 refused"},
        TableCase{"KeepGoingExitsZeroWithRowsRefused",
                  {QStringLiteral("bmi"), QStringLiteral("--keep-going")},
                  "weight,height\n,175\n",
                  0,
                  {},
                  "1 rows read, 0 computed, 1 refused"},
        TableCase{
            "TabSeparated",
            {QStringLiteral("bmi"), QStringLiteral("--tsv")},
            "weight\theight\n70\t175\n",
            0,
            "weight\theight\tbmi\tbmi_unit\tbmi_category\thints\n70\t175\t22.9\tkg/m2\tNormal weight (WHO "
            "adult class 18.5\xe2\x80\x93"
            "24.9)\t\n",
            ""},
        TableCase{"AListByItsEntryInAnyCase",
                  {QStringLiteral("ckd-epi-2021")},
                  "age,sex,creatinine,creatinine_unit\n60,FEMALE,1.0,mg/dl\n60,other,1.0,mg/dl\n",
                  1,
                  "age,sex,creatinine,creatinine_unit,egfr,egfr_unit,egfr_category,kdigo,kdigo_unit,kdigo_"
                  "category,hints\n60,FEMALE,1.0,mg/dl,64,ml/min/1.73m2,KDIGO G2: mildly decreased,,,,\n60,"
                  "other,1.0,mg/dl,,,,,,,\"Sex: \xe2\x80\x9cother\xe2\x80\x9d is none of Male, Female.\"\n",
                  "2 rows read, 1 computed, 1 refused"},
        // Dates as yyyy-MM-dd or with the time of day; a missing or unreadable date refuses the row.
        TableCase{
            "AgeFromIsoDates",
            {QStringLiteral("age-calculator")},
            "date-of-birth,current-date\n2000-01-01,2007-01-01\n2000-01-01T12:00:00,2000-01-02T06:00:00\n"
            ",2007-01-01\n01/02/2000,2007-01-01\n1752-09-13,2007-01-01\n",
            1,
            "date-of-birth,current-date,age,age_unit,age_category,hints\n2000-01-01,2007-01-01,\"2557 "
            "Days\nor 365 weeks and 2 days\nor 84.0 months\nor 7.0 years\",,,\n2000-01-01T12:00:00,"
            "2000-01-02T06:00:00,0 Days,,,\n,2007-01-01,,,,Date of Birth is missing.\n01/02/2000,"
            "2007-01-01,,,,Date of Birth: \xe2\x80\x9c"
            "01/02/2000\xe2\x80\x9d is not a date from "
            "1752-09-14 to 9999-12-31; write it as 2024-01-31 or 2024-01-31T08:30:00.\n1752-09-13,"
            "2007-01-01,,,,Date of Birth: \xe2\x80\x9c"
            "1752-09-13\xe2\x80\x9d is not a date from "
            "1752-09-14 to 9999-12-31; write it as 2024-01-31 or 2024-01-31T08:30:00.\n",
            "5 rows read, 2 computed, 3 refused"},
        // The check box picks the cardiac index, its unit and the BSA box, which is not read without it.
        TableCase{
            "FickPerSquareMetreReadsTheBsa",
            {QStringLiteral("22")},
            "vo2,hb,sao2,svo2,bsa,use-bsa\n250,15,98,70,2.0,on\n250,15,98,70,,on\n250,15,98,70,-3,off\n",
            1,
            "vo2,hb,sao2,svo2,bsa,use-bsa,cardiac-output,cardiac-output_unit,cardiac-output_category,"
            "hints\n250,15,98,70,2.0,on,2.2,L/min/m2,,\n250,15,98,70,,on,,,,BSA is missing: the cardiac "
            "index needs it.\n250,15,98,70,-3,off,4.4,L/min,,\n",
            "3 rows read, 2 computed, 1 refused"},
        // The nitrogen's unit is read against the record the choice names: urea has g/l, BUN not.
        TableCase{
            "BunOrUreaUnitsFollowTheChoice",
            {QStringLiteral("16")},
            "sodium,bun-or-urea,bun-or-urea_unit,glucose,measured-osmolality,bun-or-urea-choice\n"
            "140,14,g/l,5,300,BUN\n140,14,mg/dL,5,300,BUN\n140,0.84,g/l,5,300,Urea\n",
            1,
            "sodium,bun-or-urea,bun-or-urea_unit,glucose,measured-osmolality,bun-or-urea-choice,"
            "calculated-osmolality,calculated-osmolality_unit,calculated-osmolality_category,osmolar-gap,"
            "osmolar-gap_unit,osmolar-gap_category,hints\n140,14,g/l,5,300,BUN,,,,,,,\"BUN or urea: the "
            "unit \xe2\x80\x9cg/l\xe2\x80\x9d is not offered; the units here are mmol/l, mg/dL.\"\n"
            "140,14,mg/dL,5,300,BUN,290.0,mosm/kg,,10.0,mosm/kg,Not raised (10 or less),\n140,0.84,g/l,5,"
            "300,Urea,299.0,mosm/kg,,1.0,mosm/kg,Not raised (10 or less),\n",
            "3 rows read, 2 computed, 1 refused"},
        // A choice that says what a number means, or whom it is of, is never taken from the form's
        // opening pick: an empty cell refuses the row and names its column, a --map column too.
        TableCase{
            "AnEmptyBunOrUreaChoiceRefusesTheRow",
            {QStringLiteral("16")},
            "sodium,bun-or-urea,bun-or-urea_unit,glucose,measured-osmolality,bun-or-urea-choice\n"
            "140,14,mg/dL,5,300,\n140,14,mg/dL,5,300,BUN\n",
            1,
            "sodium,bun-or-urea,bun-or-urea_unit,glucose,measured-osmolality,bun-or-urea-choice,"
            "calculated-osmolality,calculated-osmolality_unit,calculated-osmolality_category,osmolar-gap,"
            "osmolar-gap_unit,osmolar-gap_category,hints\n140,14,mg/dL,5,300,,,,,,,,Column \xe2\x80\x9c"
            "bun-or-urea-choice\xe2\x80\x9d is empty: say BUN or Urea.\n140,14,mg/dL,5,300,BUN,290.0,"
            "mosm/kg,,10.0,mosm/kg,Not raised (10 or less),\n",
            "2 rows read, 1 computed, 1 refused"},
        TableCase{"AnEmptyMappedChoiceIsNamedByItsColumn",
                  {QStringLiteral("17"), QStringLiteral("--map"), QStringLiteral("N is=bun-or-urea-choice")},
                  "age,plasma-creatinine,bun-or-urea,albumin,gender,black,N is\n60,100,7,40,Male,off, \n",
                  1,
                  "age,plasma-creatinine,bun-or-urea,albumin,gender,black,N is,gfr,gfr_unit,gfr_category,"
                  "hints\n60,100,7,40,Male,off, ,,,,Column \xe2\x80\x9cN is\xe2\x80\x9d is empty: say BUN "
                  "or Urea.\n",
                  "1 rows read, 0 computed, 1 refused"},
        TableCase{"AnEmptyAgeGroupOfBloodLossRefusesTheRow",
                  {QStringLiteral("21")},
                  "starting-hct,allowable-hct,weight,age\n40,30,3.5,\n40,30,3.5,Infants\n",
                  1,
                  "starting-hct,allowable-hct,weight,age,eabl,eabl_unit,eabl_category,hints\n40,30,3.5,,,,,"
                  "\"Column \xe2\x80\x9c"
                  "age\xe2\x80\x9d is empty: say Adult Men, Adult Women, Full Term Neonates, Infants or "
                  "Premature Neonates.\"\n40,30,3.5,Infants,70,mL,,\n",
                  "2 rows read, 1 computed, 1 refused"},
        // Damaged tables: named by line, the run stops there.
        TableCase{"AQuoteNeverClosedIsNamedByItsLine",
                  {QStringLiteral("bmi")},
                  "weight,height\n70,175\n\"70\n,175\n",
                  1,
                  {},
                  "standard input, line 3: a quoted field is never closed"},
        TableCase{"ARowOfAnotherWidthIsNamedByItsLine",
                  {QStringLiteral("bmi")},
                  "weight,height\n70,175\n\"7\n0\",175\n70\n",
                  1,
                  {},
                  "line 5: 1 fields where the header has 2"},
        TableCase{"TextAfterAClosingQuote",
                  {QStringLiteral("bmi")},
                  "weight,height\n\"70\"x,175\n",
                  1,
                  {},
                  "line 2: text after the closing quote of a field"},
        TableCase{"AnEmptyInputHasNoHeader", {QStringLiteral("bmi")}, "", 1, {}, "is empty"},
        // Usage errors.
        TableCase{"AnInputNoColumnGives",
                  {QStringLiteral("bmi")},
                  "weight,size\n70,175\n",
                  2,
                  {},
                  "no column gives height"},
        TableCase{"AMapToAnInputThatIsNot",
                  {QStringLiteral("bmi"), QStringLiteral("--map"), QStringLiteral("size=length")},
                  "weight,size\n70,175\n",
                  2,
                  {},
                  "the calculator has no input 'length'; its inputs are weight, height"},
        TableCase{"AMapUnitNotOffered",
                  {QStringLiteral("bmi"), QStringLiteral("--map"), QStringLiteral("size=height:yards")},
                  "weight,size\n70,175\n",
                  2,
                  {},
                  "'yards' is not a unit of height; its units are cm, inchs, feet, m"},
        TableCase{"AnUnknownCalculator",
                  {QStringLiteral("no-such-thing")},
                  "a\n",
                  2,
                  {},
                  "no calculator is called"}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

// A run that fails leaves the file it was to write as it was, and a run never writes over its input.
TEST(TableOutput, AFailedRunLeavesTheOutputFileAndTheInputIsNeverTheOutput)
{
    // Both halves of the test share this directory, which QTemporaryDir removes at the end.
    // Nothing else is put in it, so its files can be counted after the failed run.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString in = dir.filePath(QStringLiteral("in.csv"));
    const QString out = dir.filePath(QStringLiteral("out.csv"));
    // The input has one good row ahead of the quote that is never closed. The run therefore meets
    // the damage only after a row it can compute, which is when a half-written output could arise.
    // The output file already exists with known bytes, so any change to it shows.
    for (const auto& [path, bytes] : {std::pair{in, QByteArray("weight,height\n70,175\n\"70,175\n")},
                                      std::pair{out, QByteArray("the old table\n")}}) {
        // The file lives for one pass of the loop only; its destructor closes it and flushes the
        // bytes before the process is started.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    const CliResult damaged = runCli({QStringLiteral("table"), QStringLiteral("bmi"),
                                      QStringLiteral("--input"), in, QStringLiteral("--output"), out});
    // A damaged table is a failure of the run, so the code is 1, the same as for the damaged
    // tables read from standard input.
    EXPECT_EQ(damaged.exitCode, 1);
    // Opened only after the run and by its path, so the test sees whatever file now bears that
    // name, even if the run had put a new one in its place.
    QFile old(out);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the old table\n"));
    // The two files are in.csv and out.csv. A third would be a leftover of the output that the
    // failed run had begun.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "a temporary was left behind";

    // Names the same path for reading and writing. The input still has its unclosed quote, so
    // reading it to the end would give exit code 1; the expected 2 shows that the clash is
    // reported as a usage error instead.
    const CliResult same = runCli({QStringLiteral("table"), QStringLiteral("bmi"), QStringLiteral("--input"),
                                   in, QStringLiteral("--output"), in});
    EXPECT_EQ(same.exitCode, 2);
    // The message has to give the reason too, as code 2 alone would also fit a mistyped option or
    // an unknown calculator.
    EXPECT_TRUE(same.err.contains("is the input file")) << same.err.toStdString();
}

} // namespace
