// What a command line owes its user, checked on both programs as processes: writes that fail are
// errors, --help and --version, options anywhere, Qt's options left to the user, file names as
// bytes, batch errors that say where and what.
#include "tests/cli/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString cliPath()
{
    return testsupport::buildDir() + QStringLiteral("/bin/quorvane-cli");
}

QString guiPath()
{
    return testsupport::buildDir() + QStringLiteral("/bin/quorvane");
}

// Full and Closed make a write fail in two ways: /dev/full accepts the open and refuses the data,
// while a closed output leaves the program no descriptor 1 at all.
enum class Out { Pipe, Full, Closed };

// Runs `program` with `args`; standard output a pipe, /dev/full or closed.
CliResult run(const QString& program, const QStringList& args, Out out = Out::Pipe,
              const QByteArray& input = QByteArray(), const QProcessEnvironment& env = {})
{
    QProcess p;
    // An empty environment stands for "not given": the child then inherits the one of the test
    // process.
    if (!env.isEmpty())
        p.setProcessEnvironment(env);
    if (out == Out::Full)
        p.setStandardOutputFile(QStringLiteral("/dev/full"));
    // The shell closes descriptor 1 and then starts the program. With sh -c the first argument
    // after the script is $0, here the program, and the rest are "$@", so the arguments pass
    // through unsplit. exec puts the program in the shell's place, so the exit code and the
    // messages are its own.
    if (out == Out::Closed)
        p.start(QStringLiteral("/bin/sh"),
                QStringList{QStringLiteral("-c"), QStringLiteral("exec \"$0\" \"$@\" >&-"), program} + args);
    else
        p.start(program, args);
    if (!p.waitForStarted(10000))
        return {};
    p.write(input);
    // Gives the child end of file on standard input; a batch that reads to the end would otherwise
    // wait until the timeout.
    p.closeWriteChannel();
    p.waitForFinished(120000);
    // A crash becomes -1, which none of the exit codes expected here equals. With Full or Closed
    // nothing arrives on the pipe, so only the exit code and standard error tell anything.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// No display of any kind: a program that tried to open a window would fail to start.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    return env;
}

struct WriteCase {
    const char* name;
    bool gui;
    QStringList args; // "@VES" stands for a catalogue file, "@VMB" for a skin file
    QByteArray input;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of WriteCase.
// Without it a failure would describe the parameter by its raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

// Each case gets a temporary folder of its own with a fresh catalogue in it. The paths are known
// only at run time, so the case table holds markers and args() puts the paths in.
class WriteErrors : public ::testing::TestWithParam<WriteCase> {
protected:
    void SetUp() override
    {
        ves = dir.filePath(QStringLiteral("data.ves"));
        // The catalogue comes from the command line itself, so a broken "data defaults" fails
        // every case here, including those that never read the file.
        ASSERT_EQ(run(cliPath(), {QStringLiteral("data"), QStringLiteral("defaults"), ves}).exitCode, 0);
    }
    QStringList args() const
    {
        QStringList out = GetParam().args;
        out.replaceInStrings(QStringLiteral("@VES"), ves);
        out.replaceInStrings(QStringLiteral("@VMB"),
                             testsupport::buildDir() +
                                 QStringLiteral("/device/Program Files/Quorvane/Default.vmb"));
        return out;
    }
    QTemporaryDir dir;
    QString ves;
};

TEST_P(WriteErrors, ExitOneWithAMessageOnAFullDiskAndAClosedOutput)
{
    const QString program = GetParam().gui ? guiPath() : cliPath();
    // The same command on a working pipe first: it must succeed and print something. Otherwise an
    // exit code of 1 below could have another cause, or there would be no output whose writing
    // could fail.
    const CliResult fine = run(program, args(), Out::Pipe, GetParam().input, withoutDisplay());
    ASSERT_EQ(fine.exitCode, 0) << fine.err.toStdString();
    ASSERT_FALSE(fine.out.isEmpty());
    for (const Out out : {Out::Full, Out::Closed}) {
        const CliResult r = run(program, args(), out, GetParam().input, withoutDisplay());
        EXPECT_EQ(r.exitCode, 1) << (out == Out::Full ? "/dev/full" : "closed");
        // Only the fixed part of the message is compared. The program's name before it and the
        // system's reason after it may differ from case to case.
        EXPECT_TRUE(r.err.contains(": write error on standard output: ")) << r.err.toStdString();
    }
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryCommand, WriteErrors,
    ::testing::Values(
        WriteCase{"DataDump", false, {"data", "dump", "@VES"}, {}},
        WriteCase{"DataDefaultsToOutput", false, {"data", "defaults", "-"}, {}},
        WriteCase{"DescribeAll", false, {"describe"}, {}},
        WriteCase{"DescribeOne", false, {"describe", "bmi"}, {}},
        WriteCase{"DescribeNames", false, {"describe", "--names"}, {}},
        WriteCase{"Calc", false, {"calc", "bmi", "weight=70", "height=175"}, {}},
        WriteCase{"CalcText", false, {"calc", "bmi", "weight=70", "--format", "text"}, {}},
        WriteCase{"Batch", false, {"batch"}, "{\"id\":0,\"steps\":[\"1010=70\",\"1012=175\"]}\n"},
        WriteCase{"BatchText", false, {"batch", "--format", "text"}, "{\"id\":0}\n{\"id\":1}\n"},
        WriteCase{"SkinInfo", false, {"skin", "info", "@VMB"}, {}}, WriteCase{"Help", false, {"--help"}, {}},
        WriteCase{"CommandHelp", false, {"calc", "--help"}, {}},
        WriteCase{"Version", false, {"--version"}, {}}, WriteCase{"ProgramHelp", true, {"--help"}, {}},
        WriteCase{"ProgramVersion", true, {"-V"}, {}}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

TEST(Conventions, VersionAndHelpOfBothProgramsPrintAndExitWithoutAWindow)
{
    // Matches the name of either program, then three numbers with dots between them, as in
    // "quorvane-cli 1.2.3" and a newline. The anchor at the start rules out any text before it.
    const QRegularExpression version(QStringLiteral("^quorvane(-cli)? \\d+\\.\\d+\\.\\d+\\n$"));
    for (const QString& program : {cliPath(), guiPath()}) {
        for (const char* option : {"--version", "-V"}) {
            const CliResult r = run(program, {QString::fromLatin1(option)}, Out::Pipe, {}, withoutDisplay());
            EXPECT_EQ(r.exitCode, 0) << program.toStdString() << ' ' << option << r.err.toStdString();
            EXPECT_TRUE(version.match(QString::fromUtf8(r.out)).hasMatch()) << r.out.toStdString();
        }
        for (const char* option : {"--help", "-h"}) {
            const CliResult r = run(program, {QString::fromLatin1(option)}, Out::Pipe, {}, withoutDisplay());
            EXPECT_EQ(r.exitCode, 0) << program.toStdString() << ' ' << option << r.err.toStdString();
            EXPECT_TRUE(r.out.startsWith("Usage: quorvane")) << r.out.toStdString();
            // Help that was asked for is a result, not a complaint: it goes to standard output and
            // leaves standard error empty.
            EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
        }
    }
}

TEST(Conventions, EveryCommandHasItsOwnHelp)
{
    for (const char* command : {"data", "describe", "calc", "batch", "skin"}) {
        for (const char* option : {"--help", "-h"}) {
            const CliResult r = run(cliPath(), {QString::fromLatin1(command), QString::fromLatin1(option)});
            EXPECT_EQ(r.exitCode, 0) << command << ' ' << option;
            // The command's name has to follow the program's directly, which tells this help from
            // that of another command.
            EXPECT_TRUE(r.out.startsWith("Usage: quorvane-cli " + QByteArray(command)))
                << r.out.toStdString();
        }
    }
}

TEST(Conventions, OptionsStandAnywhereAndDoubleDashEndsThem)
{
    // Options after the operands. The height is converted first: 5.75 ft is 175.26 cm, and 70 /
    // 1.7526² = 22.79, shown as 22.8; the 175 cm used further down gives 22.86, shown as 22.9.
    const CliResult last = run(cliPath(), {QStringLiteral("calc"), QStringLiteral("Body Mass Index"),
                                           QStringLiteral("weight=70"), QStringLiteral("height=5.75:feet"),
                                           QStringLiteral("--format"), QStringLiteral("text")});
    ASSERT_EQ(last.exitCode, 0) << last.err.toStdString();
    EXPECT_TRUE(last.out.contains("BMI: 22.8 kg/m2")) << last.out.toStdString();
    // Here weight=70 is the first operand, so it is taken for the calculator's name and the
    // command line is refused.
    const CliResult between = run(cliPath(), {QStringLiteral("calc"), QStringLiteral("weight=70"),
                                              QStringLiteral("--format=text"), QStringLiteral("height=175")});
    // The calculator is the first operand, wherever the options are.
    EXPECT_EQ(between.exitCode, 2);
    // Options on both sides of the calculator and in both spellings, the value after an equals
    // sign and as the next argument. "0,0" must be consumed by --saved and not be read as a step.
    const CliResult first =
        run(cliPath(), {QStringLiteral("calc"), QStringLiteral("--format=text"), QStringLiteral("bmi"),
                        QStringLiteral("weight=70"), QStringLiteral("--saved"), QStringLiteral("0,0"),
                        QStringLiteral("height=175")});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("BMI: 22.9 kg/m2")) << first.out.toStdString();

    // After the double dash --format is an operand like the others, and so a step. The error that
    // quotes it as a step shows that it was not read as an option lacking its value.
    const CliResult ended = run(cliPath(), {QStringLiteral("calc"), QStringLiteral("bmi"),
                                            QStringLiteral("--"), QStringLiteral("--format")});
    EXPECT_EQ(ended.exitCode, 2);
    EXPECT_TRUE(ended.err.contains("step '--format'")) << ended.err.toStdString();
}

TEST(Conventions, UnknownCommandsAndOptionsGetOneLineAndAPointerToHelp)
{
    // An unknown name in each place it can stand: as the command, as an option before any command,
    // after a calculator, and as a short option of a subcommand.
    const QList<QStringList> cases{
        {QStringLiteral("frobnicate")},
        {QStringLiteral("--frobnicate")},
        {QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("--frobnicate")},
        {QStringLiteral("data"), QStringLiteral("dump"), QStringLiteral("-x"), QStringLiteral("f")}};
    for (const QStringList& args : cases) {
        const CliResult r = run(cliPath(), args);
        EXPECT_EQ(r.exitCode, 2) << args.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString();
        // The quote after --help belongs to the text looked for: the message must name, in quotes,
        // a command line that ends in --help.
        EXPECT_TRUE(r.err.contains("--help'")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Qt's own options would change the program (a platform, a style, right to left) or abort it: both
// programs answer them as the unknown options they are to them.
TEST(Conventions, QtDoesNotTakeTheUsersArguments)
{
    // One option with a value that names a platform, one with a value that names a style, and one
    // that stands alone. In the first two the option itself must be reported, not the value after
    // it.
    const QList<QStringList> cases{{QStringLiteral("-platform"), QStringLiteral("xcb")},
                                   {QStringLiteral("-style"), QStringLiteral("fusion")},
                                   {QStringLiteral("-reverse")}};
    for (const QStringList& args : cases) {
        for (const QString& program : {cliPath(), guiPath()}) {
            const CliResult r = run(program, args, Out::Pipe, {}, withoutDisplay());
            EXPECT_EQ(r.exitCode, 2) << program.toStdString() << ' '
                                     << args.join(QLatin1Char(' ')).toStdString();
            // The message names the option without its dash: mid(1) turns -platform into
            // 'platform'.
            EXPECT_TRUE(r.err.contains("Unknown option '" + args.first().mid(1).toUtf8() + "'"))
                << r.err.toStdString();
        }
    }
    // After a command they are the command's options, and unknown there too.
    const CliResult calc =
        run(cliPath(), {QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("-reverse")});
    EXPECT_EQ(calc.exitCode, 2);
    EXPECT_TRUE(calc.err.contains("Unknown option 'reverse'")) << calc.err.toStdString();
}

class FileArguments : public ::testing::Test {
protected:
    // Decodes the name as UTF-8, so the three bytes ef bf bd become the single character U+FFFD. A
    // byte that is not valid UTF-8 cannot be passed through here.
    QString file(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

TEST_F(FileArguments, DefaultsToStandardOutputAreTheFileBytes)
{
    ASSERT_EQ(run(cliPath(), {QStringLiteral("data"), QStringLiteral("defaults"), file("data.ves")}).exitCode,
              0);
    const CliResult r =
        run(cliPath(), {QStringLiteral("data"), QStringLiteral("defaults"), QStringLiteral("-")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, testsupport::readFile(file("data.ves")));
    // The dash must not be taken for a file name. The child runs in the test's own working folder,
    // so a file made by mistake would turn up there.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("-"))));
}

TEST_F(FileArguments, InvalidFilenameNamesThePathAndTheCause)
{
    // Has to exist before the cases run: two of them need a path that is really a directory, while
    // the first needs one whose parent is absent.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    const struct {
        QString path;
        // A part of the expected message, searched for within standard error, so it may stop
        // before the end of the sentence as the last case does.
        QByteArray says;
    } cases[] = {
        {file("missing/data.ves"), "Invalid filename. The directory " + file("missing").toUtf8() + " of " +
                                       file("missing/data.ves").toUtf8() + " does not exist."},
        {file("folder"), "Access to " + file("folder").toUtf8() + " was denied: it is a directory."},
        {file("folder") + QLatin1Char('/'),
         "Invalid filename. " + file("folder").toUtf8() + "/ names a directory"},
    };
    for (const auto& c : cases) {
        const CliResult r = run(cliPath(), {QStringLiteral("data"), QStringLiteral("defaults"), c.path});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

// A name that is not UTF-8 decodes to U+FFFD, which encodes as another name: the command refuses
// it instead of reading or writing that other file.
TEST_F(FileArguments, NameThatIsNotUtf8IsNeitherMangledNorReplaced)
{
    // Made first so that the wrong name has a real file behind it. If the command decoded the bad
    // name and went on, dump would find this file and succeed, and defaults would write to it.
    const QString replaced = file("\xef\xbf\xbd.ves"); // U+FFFD
    ASSERT_EQ(run(cliPath(), {QStringLiteral("data"), QStringLiteral("defaults"), replaced}).exitCode, 0);
    // Put together as bytes, because a QString cannot carry the lone byte ff. For the same reason
    // the file is made with open() and not with QFile; O_EXCL makes sure it is new, and so empty.
    const QByteArray raw = QFile::encodeName(dir.path()) + "/\xff.ves";
    const int fd = ::open(raw.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);
    const QByteArray before = testsupport::readFile(replaced);

    for (const char* action : {"dump", "defaults"}) {
        // run() takes its arguments as QString and would lose the byte, so the shell makes it:
        // printf '\377' is octal for ff. $0 is the program, $1 the action and $2 the folder.
        QProcess p;
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), QStringLiteral("exec \"$0\" data \"$1\" \"$2/$(printf '\\377').ves\""),
                 cliPath(), QString::fromLatin1(action), dir.path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 1) << action;
        EXPECT_TRUE(p.readAllStandardOutput().isEmpty()) << action;
        const QByteArray err = p.readAllStandardError();
        // The message spells the byte as the four characters \xff, so it stays readable and is
        // itself valid text.
        EXPECT_TRUE(err.contains("'" + QFile::encodeName(dir.path()) + "/\\xff.ves' is not UTF-8"))
            << err.toStdString();
    }
    EXPECT_EQ(testsupport::readFile(replaced), before);
    struct stat st {};
    ASSERT_EQ(::stat(raw.constData(), &st), 0);
    EXPECT_EQ(st.st_size, 0); // the real file untouched as well
}

TEST(BatchErrors, NameTheLineAndWhatWasExpected)
{
    const QByteArray input = "not json\n"
                             "[1,2]\n"
                             "\n"
                             "{\"id\":0,\"steps\":\"1010=70\"}\n"
                             "{\"id\":0,\"saved\":3}\n"
                             "{\"id\":0,\"steps\":[70]}\n"
                             "{\"id\":0,\"step\":[\"1010=70\"]}\n"
                             "{\"id\":\"bmi\",\"steps\":[\"1011=#7\"]}\n"
                             "{\"id\":\"bmi\",\"steps\":[\"1010=70\",\"1012=175\"]}\n";
    const CliResult r =
        run(cliPath(), {QStringLiteral("batch"), QStringLiteral("--format"), QStringLiteral("text")},
            Out::Pipe, input);
    // Cases that fail do not make the batch fail; their errors stand in the output, in the place
    // of a result.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QByteArrayList expected{
        "Error: line 1: expected a JSON object, but the line is not JSON",
        "Error: line 2: expected a JSON object, not an array",
        "Error: line 4: \"steps\" must be an array of texts, not a text",
        "Error: line 5: \"saved\" must be an array of numbers, not a number",
        "Error: line 6: \"steps\" must hold texts, not a number",
        "Error: line 7: unknown member \"step\"; a case has \"id\", \"saved\" and \"steps\"",
        "Error: line 8: Body Mass Index, step '1011=#7': list 'weight unit' (1011) has no entry 7",
        "BMI: 22.9 kg/m2",
    };
    // Each search starts after the previous hit, so the messages must come in this order. A
    // message that is not found leaves the position as it is, and those after it are still
    // checked.
    qsizetype from = 0;
    for (const QByteArray& line : expected) {
        const qsizetype at = r.out.indexOf(line, from);
        EXPECT_GE(at, 0) << "no '" << line.toStdString() << "' in order in\n" << r.out.toStdString();
        if (at >= 0)
            from = at + line.size();
    }
}

} // namespace

namespace {

// Without XDG_RUNTIME_DIR the command line makes a runtime folder of its own. A folder in the
// shared temporary folder under a name anyone can guess may be someone else's, or a link to theirs:
// the run must neither use nor change it, and must leave nothing behind.
TEST(RuntimeFolder, ANameSomeoneMadeBeforeIsNeitherUsedNorChanged)
{
    QTemporaryDir tmp;
    QTemporaryDir theirs;
    ASSERT_TRUE(tmp.isValid() && theirs.isValid());
    // QTemporaryDir makes its folder with mode 0700, the mode a runtime folder needs. With 0755 a
    // run that followed the link and tightened the mode would be noticed below.
    ASSERT_EQ(chmod(QFile::encodeName(theirs.path()).constData(), 0755), 0);
    // A link with the user's id in its name, pointing to the other folder, stands ready before the
    // run.
    const QString planted = tmp.path() + QStringLiteral("/quorvane-runtime-%1").arg(getuid());
    ASSERT_TRUE(QFile::link(theirs.path(), planted));

    QProcessEnvironment env = withoutDisplay();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    // Sends the run's temporary files to a folder that held only the planted link, so whatever is
    // left behind can be listed afterwards.
    env.insert(QStringLiteral("TMPDIR"), tmp.path());
    const CliResult r = run(cliPath(),
                            {QStringLiteral("calc"), QStringLiteral("bmi"), QStringLiteral("1010=70"),
                             QStringLiteral("1012=175")},
                            Out::Pipe, {}, env);
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Qt warns on standard error, naming this variable, when it is not set. Silence shows that a
    // folder was provided before Qt looked for one.
    EXPECT_FALSE(r.err.contains("XDG_RUNTIME_DIR")) << r.err.toStdString();

    struct stat st {};
    ASSERT_EQ(stat(QFile::encodeName(theirs.path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0755u) << "their folder's mode was changed";
    EXPECT_TRUE(QDir(theirs.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // Hidden and System bring in dot files, sockets and broken links too, so the planted link must
    // be the only entry of any kind.
    const QStringList left =
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    EXPECT_EQ(left, QStringList{QFileInfo(planted).fileName()}) << "the run left its folder behind";
}

} // namespace
