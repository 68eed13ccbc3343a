// quorvane-cli under a German desktop: numbers and texts stay the handheld's (C locale, original
// spellings), and the window's corrected English spellings are taken as input too.
#include "tests/cli/CliRunner.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A folder holding de_DE.UTF-8 as localedef makes it, for LOCPATH: the machine may not have it.
bool makeGermanLocale(const QTemporaryDir& dir)
{
    // Without the tool there is nothing to build, and the false returned here lets the caller skip
    // the test instead of failing it.
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        return false;
    // The output name contains a slash, which makes localedef write a plain directory there rather
    // than add to the system's locale archive. The directory must carry the locale's name, because
    // the C library looks for LOCPATH/de_DE.UTF-8.
    QProcess make;
    make.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                           QStringLiteral("UTF-8"), dir.filePath(QStringLiteral("de_DE.UTF-8"))});
    // Success is judged by the file that holds the decimal comma, not by localedef's exit code,
    // which is not looked at.
    return make.waitForFinished(120000) &&
           QFile::exists(dir.filePath(QStringLiteral("de_DE.UTF-8/LC_NUMERIC")));
}

// Runs the program in a process of its own so that the changed environment does not touch the
// test. If it does not start within 10 seconds or end within 120, a default-made CliResult comes
// back.
CliResult runCliIn(const QStringList& args, const QString& lang, const QString& localePath = QString())
{
    QProcess p;
    // Starts from the test's own environment, so PATH and the like stay as they are and only the
    // locale variables change.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    if (!localePath.isEmpty())
        environment.insert(QStringLiteral("LOCPATH"), localePath);
    // All of them are set because they override one another: LC_ALL beats the single categories
    // and LANG, and LANGUAGE can still pick the message language. One left at the machine's value
    // could make the outcome depend on where the test runs.
    for (const char* name : {"LANG", "LC_ALL", "LC_NUMERIC", "LC_MESSAGES", "LANGUAGE"})
        environment.insert(QString::fromLatin1(name), lang);
    p.setProcessEnvironment(environment);
    p.start(testsupport::buildDir() + QStringLiteral("/bin/quorvane-cli"), args);
    if (!p.waitForStarted(10000) || !p.waitForFinished(120000))
        return {};
    return {p.exitCode(), p.readAllStandardOutput(), p.readAllStandardError()};
}

TEST(CliLocale, GermanDesktopStillPrintsPointsAndTheHandheldsTexts)
{
    // Must outlive the German run below, as the folder is deleted when this object goes out of
    // scope.
    QTemporaryDir locales;
    QUORVANE_SKIP_WITHOUT(makeGermanLocale(locales), "localedef could not make de_DE.UTF-8");
    // The weight is typed with a decimal comma and must be read as 70.5: 70.5 / 1.75² = 23.02,
    // printed as 23.0.
    const CliResult german =
        runCliIn({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("weight=70,5"),
                  QStringLiteral("height=175"), QStringLiteral("--format"), QStringLiteral("text")},
                 QStringLiteral("de_DE.UTF-8"), locales.path());
    ASSERT_EQ(german.exitCode, 0) << german.err.toStdString();
    EXPECT_TRUE(german.out.contains("23.0")) << german.out.toStdString();
    EXPECT_FALSE(german.out.contains("23,0")) << german.out.toStdString();
    EXPECT_TRUE(german.out.contains("Weight")) << german.out.toStdString();
    EXPECT_FALSE(german.out.contains("Gewicht")) << german.out.toStdString();
    // The same case in the plain C locale. Comparing the complete outputs catches differences that
    // the four searches above do not look for.
    const CliResult c =
        runCliIn({QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("weight=70,5"),
                  QStringLiteral("height=175"), QStringLiteral("--format"), QStringLiteral("text")},
                 QStringLiteral("C.UTF-8"));
    EXPECT_EQ(german.out.toStdString(), c.out.toStdString());
}

// The window says "Cockcroft", "in" and "Clearance"; a script may use those words as well.
TEST(CliLocale, TakesTheCorrectedSpellingsAsInput)
{
    // The two names differ by one letter, "Cockcroft" against "Cockroft"; both must open the same
    // form and print the same bytes.
    const CliResult corrected =
        runCli({QStringLiteral("calc"), QStringLiteral("Estimated Clearance of Creatinine (Cockcroft)"),
                QStringLiteral("age=40"), QStringLiteral("weight=70"),
                QStringLiteral("plasma-creatinine=1.1:mg/dl"), QStringLiteral("gender=male")});
    const CliResult original =
        runCli({QStringLiteral("calc"), QStringLiteral("Estimated Clearance of Creatinine (Cockroft)"),
                QStringLiteral("age=40"), QStringLiteral("weight=70"),
                QStringLiteral("plasma-creatinine=1.1:mg/dl"), QStringLiteral("gender=male")});
    ASSERT_EQ(corrected.exitCode, 0) << corrected.err.toStdString();
    EXPECT_EQ(corrected.out.toStdString(), original.out.toStdString());

    const CliResult inches = runCli({QStringLiteral("calc"), QStringLiteral("bmi"),
                                     QStringLiteral("weight=154:lb"), QStringLiteral("height=69:in")});
    const CliResult inchs = runCli({QStringLiteral("calc"), QStringLiteral("bmi"),
                                    QStringLiteral("weight=154:lb"), QStringLiteral("height=69:inchs")});
    ASSERT_EQ(inches.exitCode, 0) << inches.err.toStdString();
    EXPECT_EQ(inches.out.toStdString(), inchs.out.toStdString());
    // The unit was typed as "in", yet the output still shows the list's own spelling "inchs": the
    // corrected word is taken as input only.
    EXPECT_TRUE(inches.out.contains("\"inchs\"")) << inches.out.toStdString();
}

} // namespace
