// quorvane-cli calc --patient FILE as a script uses it: values carried from one run to the next as
// the forms carry them, and a file that is not a patient's refused and left as it was.
#include "tests/cli/CliRunner.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Gives an empty array if the file cannot be opened. The contents compared with it below are not
// empty, so a deleted file shows up as a difference.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The file is closed, and its buffer written out, when the function returns, before the program
// reads it. A failed ASSERT leaves only this helper, not the test that called it.
void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(PatientFile, ValuesTypedIntoBodyMassIndexAndCkdEpiFillCockcroftGault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("patient.json"));
    // The file does not exist yet; this first run has to create it.
    ASSERT_EQ(runCli({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("--patient"), path,
                      QStringLiteral("1010=70"), QStringLiteral("1012=175")})
                  .exitCode,
              0);
    // The file holds a patient's values, so neither the group nor other users may have read
    // permission.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);
    // No step names a unit for 1203. With these saved choices the box takes 1.1 as mg/dl, which is
    // what the 97.24 expected further down rests on.
    ASSERT_EQ(runCli({QStringLiteral("calc"), QStringLiteral("23"), QStringLiteral("--saved"),
                      QStringLiteral("2,1"), QStringLiteral("--patient"), path, QStringLiteral("1201=60"),
                      QStringLiteral("1202=#1"), QStringLiteral("1203=1.1")})
                  .exitCode,
              0);
    // No value is typed in this run, so what the form shows in its boxes must come from the two
    // runs before it.
    const CliResult cockcroft =
        runCli({QStringLiteral("calc"), QStringLiteral("2"), QStringLiteral("--patient"), path});
    ASSERT_EQ(cockcroft.exitCode, 0) << cockcroft.err.toStdString();
    const QJsonObject form = QJsonDocument::fromJson(cockcroft.out).object();
    EXPECT_EQ(shownAt(form, QStringLiteral("1010")), QStringLiteral("70"));
    EXPECT_EQ(shownAt(form, QStringLiteral("1037")), QStringLiteral("60"));
    // The other form shows creatinine in umol/l, so the value is converted and not copied as text:
    // 1.1 x 88.4 = 97.24.
    EXPECT_EQ(shownAt(form, QStringLiteral("1039")), QStringLiteral("97.24")); // 1.1 mg/dl in umol/l
    EXPECT_EQ(shownAt(form, QStringLiteral("1047")), QStringLiteral("Female"));
    EXPECT_FALSE(shownAt(form, QStringLiteral("1046")).isEmpty());
}

// The name serves both as the trace text and as the file's name, so it must be unique and usable
// as one. The last member is a fragment of the expected message.
struct Refused {
    const char* name;
    QByteArray content;
    const char* says;
};

TEST(PatientFile, ADamagedOrForeignFileIsRefusedAndLeftAsItWas)
{
    // The rows run from bytes that are no JSON, through JSON of another kind or version, to a
    // proper patient file with one bad value. The later ones are refused too, with a message about
    // that value. The binary row passes its length because its first byte is zero, which would end
    // a C string at once.
    const std::vector<Refused> rows{
        {"cut short", R"({"quorvane-patient": 1, "values": {"weight": {"ba)",
         "is not a Quorvane patient file"},
        {"foreign JSON", R"({"resourceType": "Patient"})", "is not a Quorvane patient file"},
        {"a later version", R"({"quorvane-patient": 2, "values": {}})", "is not a Quorvane patient file"},
        {"an unknown value",
         R"({"quorvane-patient": 1, "values": {"mood": {"text": "1", "time": "2027-01-03T10:00:00"}}})",
         "'mood' is no value Quorvane carries"},
        {"a negative weight",
         R"({"quorvane-patient": 1, "values": {"weight": {"base": -70, "text": "-70", "unit": "kg", "time": "2027-01-03T10:00:00"}}})",
         "positive number"},
        {"a sex of no list",
         R"({"quorvane-patient": 1, "values": {"sex": {"text": "F", "time": "2027-01-03T10:00:00"}}})",
         "\"Male\" or \"Female\""},
        {"binary", QByteArray("\x00\x01\xff\xfe", 4), "is not a Quorvane patient file"},
    };
    QTemporaryDir dir;
    for (const Refused& row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath(QString::fromLatin1(row.name));
        writeAll(path, row.content);
        // The steps themselves are valid, so the file is the only reason for the run to fail.
        const CliResult result =
            runCli({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("--patient"), path,
                    QStringLiteral("1010=70"), QStringLiteral("1012=175")});
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains(row.says)) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("left as it was")) << result.err.toStdString();
        // No result is printed either, although weight and height would be enough to work out a
        // BMI.
        EXPECT_TRUE(result.out.isEmpty());
        // Compares the bytes, because a successful run would have stored the typed weight and
        // height in this file.
        EXPECT_EQ(readAll(path), row.content);
    }
}

// A predicted body weight is the ideal weight Cockcroft-Gault may use; without one, the ideal choice
// gives no clearance rather than the actual weight's.
TEST(PatientFile, APredictedWeightIsTheIdealWeightOfCockcroftGault)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("patient.json"));
    // The steps that both runs share. The gender is not among them: the first run types it, and
    // the second has to find it in the patient file.
    const QStringList cockcroft{QStringLiteral("calc"),
                                QStringLiteral("cockcroft_gault"),
                                QStringLiteral("age=60"),
                                QStringLiteral("weight=100"),
                                QStringLiteral("plasma-creatinine=100"),
                                QStringLiteral("weight-used=ideal")};
    const CliResult none =
        runCli(cockcroft + QStringList{QStringLiteral("--patient"), path, QStringLiteral("gender=male")});
    // A missing ideal weight is not an error of the run: the exit code is 0, the result is empty
    // and the output says why.
    ASSERT_EQ(none.exitCode, 0) << none.err.toStdString();
    const QJsonObject empty = QJsonDocument::fromJson(none.out).object();
    EXPECT_EQ(shownAt(empty, QStringLiteral("1046")), QString());
    EXPECT_TRUE(none.out.contains("no ideal weight is known")) << none.out.toStdString();

    // Puts the predicted weight, 70.6 kg for a man of 175 cm, into the same file.
    ASSERT_EQ(runCli({QStringLiteral("calc"), QStringLiteral("pbw"), QStringLiteral("--patient"), path,
                      QStringLiteral("height=175"), QStringLiteral("sex=male")})
                  .exitCode,
              0);
    const CliResult ideal =
        runCli(cockcroft + QStringList{QStringLiteral("--patient"), path, QStringLiteral("--format"),
                                       QStringLiteral("text")});
    ASSERT_EQ(ideal.exitCode, 0) << ideal.err.toStdString();
    // 80 / 100 x 70.6 x 1.23 = 69.5: the ideal weight carried, not the 100 kg typed.
    EXPECT_TRUE(ideal.out.contains("Ideal weight: 70.6 kg\n")) << ideal.out.toStdString();
    EXPECT_TRUE(ideal.out.contains("Weight used: Ideal 70.6 kg\n")) << ideal.out.toStdString();
    // Tells the two weights apart: the 100 kg typed would give 80 / 100 x 100 x 1.23 = 98 instead
    // of 69.
    EXPECT_TRUE(ideal.out.contains("CrCl: 69 ml/min")) << ideal.out.toStdString();
}

} // namespace
