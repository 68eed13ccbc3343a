// quorvane-cli as two programs: table and data load no GUI or widget library (seen in what the dynamic
// loader opens), the form commands run quorvane-cli-forms found from quorvane-cli's own file.
#include "tests/cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString cliPath()
{
    return testsupport::buildDir() + QStringLiteral("/bin/quorvane-cli");
}

// The file names of the shared libraries the dynamic loader opened for one run.
QStringList loadedLibraries(const QStringList& args, const QByteArray& input = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_DEBUG"), QStringLiteral("files"));
    const CliResult r = runProgram(cliPath(), args, input, env);
    EXPECT_EQ(r.exitCode, 0) << r.err.left(2000).toStdString();
    QStringList names;
    static const QRegularExpression opened(
        QStringLiteral("file=(\\S+)\\s+\\[0\\];\\s+(?:needed|dynamically)"));
    for (auto it = opened.globalMatch(QString::fromLocal8Bit(r.err)); it.hasNext();)
        names << QFileInfo(it.next().captured(1)).fileName();
    names.removeDuplicates();
    return names;
}

bool anyGuiLibrary(const QStringList& names)
{
    for (const QString& name : names)
        if (name.startsWith(QLatin1String("libQt6Gui")) || name.startsWith(QLatin1String("libQt6Widgets")) ||
            name.startsWith(QLatin1String("libxcb")) || name.startsWith(QLatin1String("libfontconfig")))
            return true;
    return false;
}

TEST(FormsProgram, TableAndDataLoadNoGuiOrWidgetLibrary)
{
    const QStringList table =
        loadedLibraries({QStringLiteral("table"), QStringLiteral("bmi")}, "weight,height\n70,175\n");
    ASSERT_TRUE(table.contains(QStringLiteral("libQt6Core.so.6"))) << table.join(' ').toStdString();
    EXPECT_FALSE(anyGuiLibrary(table)) << table.join(' ').toStdString();

    const QStringList data =
        loadedLibraries({QStringLiteral("data"), QStringLiteral("defaults"), QStringLiteral("-")});
    ASSERT_TRUE(data.contains(QStringLiteral("libQt6Core.so.6"))) << data.join(' ').toStdString();
    EXPECT_FALSE(anyGuiLibrary(data)) << data.join(' ').toStdString();

    // The same reading sees the widgets where a form runs: the check above can fail.
    const QStringList calc = loadedLibraries({QStringLiteral("calc"), QStringLiteral("bmi"),
                                              QStringLiteral("weight=70"), QStringLiteral("height=175")});
    EXPECT_TRUE(calc.contains(QStringLiteral("libQt6Widgets.so.6"))) << calc.join(' ').toStdString();
}

// A folder with bin/ and libexec/ as the package lays them out, holding a copy of quorvane-cli.
struct CopiedCli {
    QTemporaryDir root;
    QString bin() const { return root.path() + QStringLiteral("/bin"); }
    QString program() const { return bin() + QStringLiteral("/quorvane-cli"); }
    bool make() { return root.isValid() && QDir().mkpath(bin()) && QFile::copy(cliPath(), program()); }
};

TEST(FormsProgram, IsFoundFromTheRealProgramFileNeverFromPathOrTheWorkingFolder)
{
    // A link elsewhere to the built program, with a decoy forms program beside the link, in PATH
    // and in the working folder: the form command still runs the real one.
    QTemporaryDir decoys;
    ASSERT_TRUE(decoys.isValid());
    const QString bin = decoys.path() + QStringLiteral("/bin");
    const QString libexec = decoys.path() + QStringLiteral("/libexec");
    ASSERT_TRUE(QDir().mkpath(bin) && QDir().mkpath(libexec));
    ASSERT_TRUE(QFile::link(cliPath(), bin + QStringLiteral("/quorvane-cli")));
    const QByteArray decoy = "#!/bin/sh\necho decoy\n";
    for (const QString& path :
         {libexec + QStringLiteral("/quorvane-cli-forms"), bin + QStringLiteral("/quorvane-cli-forms")}) {
        ASSERT_TRUE(testsupport::writeFile(path, decoy));
        ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PATH"),
               bin + QLatin1Char(':') + libexec + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    const CliResult r = runProgram(bin + QStringLiteral("/quorvane-cli"),
                                   {QStringLiteral("calc"), QStringLiteral("bmi"),
                                    QStringLiteral("weight=70"), QStringLiteral("height=175")},
                                   {}, env, bin);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("decoy"));
    EXPECT_TRUE(r.out.contains("\"1110\":\"22.9\"")) << r.out.toStdString();
}

TEST(FormsProgram, AMissingFormsProgramIsNamedAndTheCoreCommandsStillRun)
{
    CopiedCli copy;
    ASSERT_TRUE(copy.make());
    const CliResult calc = runProgram(copy.program(), {QStringLiteral("calc"), QStringLiteral("bmi")});
    EXPECT_EQ(calc.exitCode, 1);
    EXPECT_TRUE(calc.out.isEmpty());
    EXPECT_TRUE(calc.err.contains(QFile::encodeName(copy.root.path()) + "/libexec/quorvane-cli-forms"))
        << calc.err.toStdString();
    EXPECT_TRUE(calc.err.contains("No such file or directory")) << calc.err.toStdString();

    const CliResult table = runProgram(copy.program(), {QStringLiteral("table"), QStringLiteral("bmi")},
                                       "weight,height\n70,175\n");
    EXPECT_EQ(table.exitCode, 0) << table.err.toStdString();
    EXPECT_TRUE(table.out.startsWith("weight,height,")) << table.out.toStdString();
}

TEST(FormsProgram, TheCommandsArgumentsArriveAsGiven)
{
    // Options of the program before the command are the program's, and "--" before it ends them;
    // what follows the command (a "--" among it) reaches the forms program unchanged.
    const CliResult dashes =
        runProgram(cliPath(), {QStringLiteral("--"), QStringLiteral("calc"), QStringLiteral("bmi"),
                               QStringLiteral("--"), QStringLiteral("1010=70"), QStringLiteral("1012=175")});
    ASSERT_EQ(dashes.exitCode, 0) << dashes.err.toStdString();
    EXPECT_TRUE(dashes.out.contains("\"1110\":\"22.9\"")) << dashes.out.toStdString();

    const CliResult help = runProgram(cliPath(), {QStringLiteral("batch"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: quorvane-cli batch")) << help.out.toStdString();

    // The forms program run by hand names the program to use.
    const CliResult bare = runProgram(testsupport::buildDir() + QStringLiteral("/libexec/quorvane-cli-forms"),
                                      {QStringLiteral("table")});
    EXPECT_EQ(bare.exitCode, 2);
    EXPECT_TRUE(bare.err.contains("quorvane-cli --help")) << bare.err.toStdString();
}

} // namespace
