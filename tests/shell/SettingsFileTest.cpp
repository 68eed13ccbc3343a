// The settings file as the README shows it, as users type it, and settings that name a program folder
// the program cannot use.
#include "resources/Resources.h"
#include "shell/QuorvaneView.h"
#include "tests/common/TestSupport.h"
#include "tests/shell/ShellFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The INI example of the README's "Where Quorvane keeps things".
QByteArray readmeSettings()
{
    const QString readme =
        QString::fromUtf8(testsupport::readFile(testsupport::sourceDir() + QStringLiteral("/README.md")));
    // The lazy match stops at the first closing fence, and the option lets the dot cross line
    // ends, so the whole block is captured.
    const QRegularExpressionMatch block = QRegularExpression(QStringLiteral("```ini\\n(.*?)```"),
                                                             QRegularExpression::DotMatchesEverythingOption)
                                              .match(readme);
    // Without a match the captured text is empty, and the check at the start of the test that uses
    // it stops there.
    EXPECT_TRUE(block.hasMatch()) << "no ini block in the README";
    return block.captured(1).toUtf8();
}

// Every folder under `root`, relative to it.
QStringList foldersUnder(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(root).relativeFilePath(it.next());
    // The order in which the iterator gives folders is not fixed; sorting lets callers compare
    // with a plain list.
    out.sort();
    return out;
}

using SettingsFile = ShellFixture;

TEST_F(SettingsFile, TheReadmesTextAndTheSameTypedWithSingleBackslashesReadAlike)
{
    const QByteArray written = readmeSettings();
    // In the file each backslash is doubled; the C++ literal doubles them once more. If the README
    // had single ones, both rounds below would try the same spelling.
    ASSERT_TRUE(written.contains("ProgramPath=Program Files\\\\Quorvane\\\\\n")) << written.toStdString();
    QByteArray typed = written;
    // `Program Files\\Quorvane\\` in the file becomes `Program Files\Quorvane\`, as a user would
    // type it.
    typed.replace("\\\\", "\\");
    // A user puts the program folder first; a trailing backslash must not swallow the next line.
    typed.replace("[Version%201.2]\n", "[Version%201.2]\nProgramPath=Program Files\\Quorvane\\\n");
    // The README's 0 is also the default, so a 3 shows that the value really came from the file.
    typed.replace("ViewStyle=0", "ViewStyle=3");
    for (const QByteArray& text : {written, typed}) {
        SCOPED_TRACE(text.toStdString());
        writeSettings(text);
        start();
        EXPECT_TRUE(m_messages->messages().empty()) << m_messages->messages().front().text.toStdString();
        // Both spellings must be read as the same path with single backslashes.
        EXPECT_EQ(view().programPath(), QStringLiteral("Program Files\\Quorvane\\"));
        EXPECT_EQ(view().iconPath(), QStringLiteral("Program Files\\Quorvane\\Default.vmi"));
        EXPECT_EQ(view().backgroundPath(), QStringLiteral("Program Files\\Quorvane\\Default.vmb"));
        EXPECT_EQ(view().viewStyle(), text == typed ? 3 : 0);

        // A change and a save keep the user's lines as they were and make no stray folder.
        ASSERT_TRUE(choose(cmd::SmallIcon));
        // Opening a form makes the program save its data file, which the checks below need; the
        // dialog itself is not looked at.
        onNextDialog({});
        tapRow(rowOf(QStringLiteral("Body Mass Index")));
        EXPECT_TRUE(QFileInfo::exists(dataFile()));
        EXPECT_EQ(foldersUnder(userFile(QString())),
                  (QStringList{QStringLiteral("Program Files"), QStringLiteral("Program Files/Quorvane")}));
        const QByteArray after = readFile(settingsFile());
        // The save changes the view style but leaves the path in the spelling the user gave it,
        // doubled or single.
        EXPECT_TRUE(after.contains(text == typed ? "ProgramPath=Program Files\\Quorvane\\\n"
                                                 : "ProgramPath=Program Files\\\\Quorvane\\\\\n"))
            << after.toStdString();
        EXPECT_TRUE(after.contains("ViewStyle=2\n")) << after.toStdString();
        // Read again from what the program has just written: style 2 from the command, and the
        // same path as before.
        start();
        EXPECT_EQ(view().viewStyle(), 2);
        EXPECT_EQ(view().programPath(), QStringLiteral("Program Files\\Quorvane\\"));
        stop();
        // The second round must not find the data file and folders of the first. The program is
        // stopped before they are removed.
        QDir(userFile(QString())).removeRecursively();
    }
}

struct FolderSetting {
    // Also becomes part of the test's name, so it may hold letters, digits and underscores only.
    const char* name;
    // The line as it stands in the file, without its line end, which the test adds.
    const char* line;
    const char* says;
};

void PrintTo(const FolderSetting& row, std::ostream* os)
{
    *os << row.name;
}

class ProgramFolderSetting : public ShellFixture, public ::testing::WithParamInterface<FolderSetting> {};

TEST_P(ProgramFolderSetting, IsNamedAtStartAndTheDefaultIsUsed)
{
    // ViewStyle comes straight after the path: a trailing backslash that joined the two lines
    // would lose the 3.
    writeSettings(QByteArray("[Version%201.2]\n") + GetParam().line + "\nViewStyle=3\n");
    start();
    ASSERT_EQ(m_messages->messages().size(), 1u);
    EXPECT_EQ(m_messages->messages().front().text, QString::fromUtf8(GetParam().says));
    EXPECT_EQ(view().programPath(), QStringLiteral("Program Files\\Quorvane\\"));
    EXPECT_EQ(view().viewStyle(), 3) << "the next line is read";

    onNextDialog({});
    // Opening the form saves the data file, which must go to the default folder without a second
    // message.
    tapRow(rowOf(QStringLiteral("Body Mass Index")));
    EXPECT_EQ(m_messages->messages().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(dataFile()));
    // The folder named in the setting must not have been made, neither Nowhere nor Missing.
    EXPECT_EQ(foldersUnder(userFile(QString())),
              (QStringList{QStringLiteral("Program Files"), QStringLiteral("Program Files/Quorvane")}));
    // "..\elsewhere\" would lie beside the device folder, outside the tree checked above, so its
    // parent is checked too.
    EXPECT_EQ(
        QDir(m_root.filePath(QStringLiteral("data/Quorvane"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("device")});
}

// One case each for a relative folder that does not exist, a path that climbs out of the device,
// and a missing folder below the default one. In the second, the file holds doubled backslashes
// and the message shows the path with single ones.
INSTANTIATE_TEST_SUITE_P(
    Shell, ProgramFolderSetting,
    ::testing::Values(
        FolderSetting{"AFolderThatIsNotThere", "ProgramPath=Nowhere\\Here\\",
                      "The program folder Nowhere\\Here\\ does not exist; using the default."},
        FolderSetting{
            "OutsideTheDevice", "ProgramPath=..\\\\elsewhere\\\\",
            "The program folder \"..\\elsewhere\\\" is not a path the program writes; using the default."},
        FolderSetting{
            "TypedWithATrailingBackslash", "ProgramPath=Program Files\\Quorvane\\Missing\\",
            "The program folder Program Files\\Quorvane\\Missing\\ does not exist; using the default."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
