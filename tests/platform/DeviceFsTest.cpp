#include "platform/core/DeviceFs.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <gtest/gtest.h>

using platform::DeviceFs;

namespace {

// Two roots side by side in a temporary folder, with a file beside them that no device path may
// reach: <tmp>/install, <tmp>/user, <tmp>/outside/secret.txt.
class DeviceFsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_install = m_dir.filePath("install");
        m_user = m_dir.filePath("user");
        for (const QString& folder : {m_install, m_user, m_dir.filePath("outside")})
            ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(testsupport::writeFile(m_dir.filePath("outside/secret.txt"), "secret"));
        ASSERT_TRUE(testsupport::writeFile(m_dir.filePath("secret.txt"), "secret"));
        place(m_install, "Program Files/Quorvane/Default.vmi");
        DeviceFs::setRoots(m_install, m_user);
    }
    void TearDown() override { DeviceFs::resetRoots(); }

    void place(const QString& root, const QString& relative, const QByteArray& content = "x")
    {
        const QString file = root + "/" + relative;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        ASSERT_TRUE(testsupport::writeFile(file, content));
    }

    QStringList filesOutsideTheRoots() const
    {
        QStringList found;
        for (const QString& name : QDir(m_dir.path()).entryList(QDir::Files))
            found.append(name);
        for (const QString& name : QDir(m_dir.filePath("outside")).entryList(QDir::Files))
            found.append("outside/" + name);
        return found;
    }

    QTemporaryDir m_dir;
    QString m_install;
    QString m_user;
};

struct RefusedPath {
    const char* name;
    QString path;
};

void PrintTo(const RefusedPath& row, std::ostream* os)
{
    *os << row.name;
}

class DeviceFsRefuses : public DeviceFsTest, public testing::WithParamInterface<RefusedPath> {};

TEST_P(DeviceFsRefuses, ForReadingWritingAndSearching)
{
    const QString& path = GetParam().path;
    EXPECT_TRUE(DeviceFs::resolveForReading(path).isEmpty());
    EXPECT_FALSE(DeviceFs::exists(path));
    EXPECT_TRUE(DeviceFs::resolveForWriting(path).isEmpty());
    EXPECT_TRUE(DeviceFs::findFiles(path).isEmpty());
    EXPECT_EQ(filesOutsideTheRoots(), QStringList({"secret.txt", "outside/secret.txt"}));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("Program Files")));
}

INSTANTIATE_TEST_SUITE_P(
    Traversal, DeviceFsRefuses,
    testing::Values(
        RefusedPath{"Empty", ""}, RefusedPath{"ParentOfRoot", "..\\secret.txt"},
        RefusedPath{"ParentOfAbsoluteRoot", "\\..\\secret.txt"},
        RefusedPath{"ParentIntoSibling", "..\\outside\\secret.txt"},
        RefusedPath{"ClimbingOutOfProgramFolder", "Program Files\\Quorvane\\..\\..\\..\\outside\\secret.txt"},
        RefusedPath{"ParentWithSlashes", "../outside/secret.txt"},
        RefusedPath{"ParentWithMixedSeparators", "Program Files/..\\..\\outside/secret.txt"},
        RefusedPath{"ParentAtTheEnd", "Program Files\\Quorvane\\.."},
        RefusedPath{"ThreeDots", "...\\outside\\secret.txt"},
        RefusedPath{"CurrentFolder", ".\\Program Files\\Quorvane\\Default.vmi"},
        RefusedPath{"DoubledSeparator", "Program Files\\\\Quorvane\\Default.vmi"},
        RefusedPath{"DoubledSlash", "Program Files//Quorvane/Default.vmi"},
        RefusedPath{"NetworkName", "\\\\server\\share\\Default.vmi"},
        RefusedPath{"DoubledTrailingSeparator", "\\Program Files\\Quorvane\\\\"},
        RefusedPath{"DriveLetter", "C:\\Program Files\\Quorvane\\Default.vmi"},
        RefusedPath{"DriveRelative", "C:Default.vmi"},
        RefusedPath{"StreamName", "Program Files\\Quorvane\\Default.vmi:hidden"},
        RefusedPath{"HostAbsolutePathAsComponents", "\\tmp\\..\\etc\\passwd"},
        RefusedPath{"NulCharacter", QStringLiteral("Program Files\\Quorvane\\Default.vmi") + QChar(0) + "x"},
        RefusedPath{"WildcardInFolder", "\\Program Files\\*\\Default.vmi"}),
    [](const testing::TestParamInfo<RefusedPath>& info) { return std::string(info.param.name); });

struct AcceptedPath {
    const char* name;
    QString path;
};

void PrintTo(const AcceptedPath& row, std::ostream* os)
{
    *os << row.name;
}

class DeviceFsAccepts : public DeviceFsTest, public testing::WithParamInterface<AcceptedPath> {};

TEST_P(DeviceFsAccepts, TheInstalledFile)
{
    EXPECT_EQ(DeviceFs::resolveForReading(GetParam().path),
              m_install + "/Program Files/Quorvane/Default.vmi");
}

INSTANTIATE_TEST_SUITE_P(
    Spellings, DeviceFsAccepts,
    testing::Values(AcceptedPath{"RelativeToDeviceRoot", "Program Files\\Quorvane\\Default.vmi"},
                    AcceptedPath{"AbsoluteOnDevice", "\\Program Files\\Quorvane\\Default.vmi"},
                    AcceptedPath{"Slashes", "Program Files/Quorvane/Default.vmi"},
                    AcceptedPath{"LeadingSlash", "/Program Files/Quorvane/Default.vmi"},
                    AcceptedPath{"OtherLetterCase", "\\PROGRAM FILES\\quorvane\\default.VMI"},
                    AcceptedPath{"ProgramFolderAndBareName", DeviceFs::programFolder() + "Default.vmi"}),
    [](const testing::TestParamInfo<AcceptedPath>& info) { return std::string(info.param.name); });

TEST_F(DeviceFsTest, FoldersResolveWithATrailingSeparator)
{
    EXPECT_EQ(DeviceFs::resolveForReading("\\Program Files\\Quorvane\\"),
              m_install + "/Program Files/Quorvane");
    EXPECT_EQ(DeviceFs::resolveForReading("\\"), m_user);
    EXPECT_TRUE(DeviceFs::resolveForReading("\\Program Files\\Quorvane\\Default.vmi\\").isEmpty());
}

TEST_F(DeviceFsTest, ReadsPreferTheUserRoot)
{
    place(m_user, "Program Files/Quorvane/Default.vmi");
    EXPECT_EQ(DeviceFs::resolveForReading("Program Files\\Quorvane\\Default.vmi"),
              m_user + "/Program Files/Quorvane/Default.vmi");
    EXPECT_TRUE(DeviceFs::resolveForReading("Program Files\\Quorvane\\Missing.vmi").isEmpty());
}

TEST_F(DeviceFsTest, WritesGoToTheUserRootAndMakeTheFolders)
{
    const QString target = DeviceFs::resolveForWriting("\\Program Files\\Quorvane\\data.ves");
    EXPECT_EQ(target, m_user + "/Program Files/Quorvane/data.ves");
    EXPECT_TRUE(QFileInfo(m_user + "/Program Files/Quorvane").isDir());
    ASSERT_TRUE(testsupport::writeFile(target, "data"));
    EXPECT_EQ(DeviceFs::resolveForReading("Program Files\\Quorvane\\data.ves"), target);

    // A file that exists only in the install root is written beside it in the user root.
    EXPECT_EQ(DeviceFs::resolveForWriting("Program Files\\Quorvane\\Default.vmi"),
              m_user + "/Program Files/Quorvane/Default.vmi");
    EXPECT_TRUE(DeviceFs::resolveForWriting("\\Program Files\\Quorvane\\").isEmpty());
    EXPECT_TRUE(DeviceFs::resolveForWriting("\\").isEmpty());
}

TEST_F(DeviceFsTest, WritesReuseTheSpellingOfExistingFolders)
{
    ASSERT_TRUE(QDir().mkpath(m_user + "/program files/QUORVANE"));
    EXPECT_EQ(DeviceFs::resolveForWriting("\\Program Files\\Quorvane\\data.ves"),
              m_user + "/program files/QUORVANE/data.ves");
}

TEST_F(DeviceFsTest, LinksOutOfARootAreRefused)
{
    ASSERT_TRUE(QDir().mkpath(m_user + "/Program Files"));
    ASSERT_TRUE(QFile::link(m_dir.filePath("outside"), m_user + "/Program Files/Linked"));
    ASSERT_TRUE(QFile::link(m_dir.filePath("outside/secret.txt"), m_user + "/Program Files/secret.vmi"));
    ASSERT_TRUE(QFile::link(m_dir.filePath("outside/none.txt"), m_user + "/Program Files/dangling.vmi"));

    EXPECT_TRUE(DeviceFs::resolveForReading("Program Files\\Linked\\secret.txt").isEmpty());
    EXPECT_TRUE(DeviceFs::resolveForReading("Program Files\\secret.vmi").isEmpty());
    EXPECT_TRUE(DeviceFs::resolveForWriting("Program Files\\Linked\\new.txt").isEmpty());
    EXPECT_TRUE(DeviceFs::resolveForWriting("Program Files\\secret.vmi").isEmpty());
    EXPECT_TRUE(DeviceFs::resolveForWriting("Program Files\\dangling.vmi").isEmpty());
    EXPECT_TRUE(DeviceFs::findFiles("Program Files\\*.vmi").isEmpty());
    EXPECT_TRUE(DeviceFs::findFiles("Program Files\\Linked\\*").isEmpty());
}

TEST_F(DeviceFsTest, RefusedWritesSayWhyAndNameThePaths)
{
    ASSERT_TRUE(QDir().mkpath(m_user + "/Program Files/Quorvane/data.ves"));
    ASSERT_TRUE(QFile::link(m_dir.filePath("outside"), m_user + "/Program Files/Linked"));
    place(m_user, "Program Files/plain.txt");
    const QString outside = QFileInfo(m_dir.filePath("outside")).canonicalFilePath();
    const struct {
        const char* path;
        QString says;
    } rows[] = {
        {"\\Program Files\\Quorvane\\data.ves", m_user + "/Program Files/Quorvane/data.ves is a folder"},
        {"Program Files\\Linked\\data.ves",
         m_user + "/Program Files/Linked leads to " + outside + ", outside " + m_user},
        {"Program Files\\Linked\\New\\data.ves", m_user + "/Program Files/Linked leads to "},
        {"Program Files\\plain.txt\\data.ves", m_user + "/Program Files/plain.txt is a file, where a folder"},
        {"..\\..\\etc\\data.ves", "\"..\\..\\etc\\data.ves\" is not a device path"},
        {"\\Program Files\\Quorvane\\", "names a folder"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        const QStringList before = QDir(m_user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const QString asked = DeviceFs::writeRefusal(row.path);
        EXPECT_TRUE(asked.contains(row.says)) << asked.toStdString();
        EXPECT_EQ(QDir(m_user).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        QString refusal;
        EXPECT_TRUE(DeviceFs::resolveForWriting(row.path, &refusal).isEmpty());
        EXPECT_EQ(refusal, asked);
    }
    // A file that can be written is no refusal, and asking makes no folder on the way.
    EXPECT_EQ(DeviceFs::writeRefusal("\\Program Files\\New\\data.ves"), QString());
    EXPECT_FALSE(QFileInfo::exists(m_user + "/Program Files/New"));
    EXPECT_EQ(filesOutsideTheRoots(), QStringList({"secret.txt", "outside/secret.txt"}));
    EXPECT_FALSE(QFileInfo::exists(m_dir.filePath("outside/New"))) << "no folder made through the link";
}

TEST_F(DeviceFsTest, WildcardSearchListsBothRootsOnceEach)
{
    place(m_install, "Program Files/Quorvane/Other.vmi");
    place(m_install, "Program Files/Quorvane/Default.vmb");
    ASSERT_TRUE(QDir().mkpath(m_install + "/Program Files/Quorvane/Folder.vmi"));
    place(m_user, "Program Files/Quorvane/Default.vmi");
    place(m_user, "Program Files/Quorvane/other.VMI");
    place(m_user, "Program Files/Quorvane/mine.vmi");
    place(m_user, "Program Files/Quorvane/notes.txt");
    place(m_user, "Program Files/Quorvane/Sub/Deep.vmi");

    EXPECT_EQ(DeviceFs::findFiles("\\Program Files\\Quorvane\\*.vmi"),
              QStringList({"Default.vmi", "mine.vmi", "other.VMI"}));
    EXPECT_EQ(DeviceFs::findFiles("Program Files/quorvane/Defaul?.vm?"),
              QStringList({"Default.vmb", "Default.vmi"}));
    EXPECT_EQ(DeviceFs::findFiles("\\Program Files\\Quorvane\\Default.vmb"), QStringList({"Default.vmb"}));
    EXPECT_EQ(DeviceFs::findFiles("\\Program Files\\Quorvane\\[Dd]efault.vmi"), QStringList());
    EXPECT_TRUE(DeviceFs::findFiles("\\Program Files\\Missing\\*.vmi").isEmpty());
    EXPECT_TRUE(DeviceFs::findFiles("\\Program Files\\Quorvane\\").isEmpty());
}

// Lookups are kept between calls: every change to a folder a lookup looked in is seen by the next.
TEST_F(DeviceFsTest, AChangedFolderIsSeenByTheNextLookup)
{
    const QString skin = "\\Program Files\\Quorvane\\Default.vmi";
    const QString data = "\\Program Files\\Quorvane\\data.ves";
    const QString installed = m_install + "/Program Files/Quorvane/Default.vmi";
    const QString own = m_user + "/Program Files/Quorvane/Default.vmi";
    const struct {
        const char* change;
        std::function<void()> make;
        QString reads;   // resolveForReading(skin) afterwards
        QString planned; // plannedWritePath(data) afterwards
    } rows[] = {
        {"a user copy shadows the installed file",
         [&] { place(m_user, "Program Files/Quorvane/Default.vmi"); }, own,
         m_user + "/Program Files/Quorvane/data.ves"},
        {"the user copy is removed again", [&] { ASSERT_TRUE(QFile::remove(own)); }, installed,
         m_user + "/Program Files/Quorvane/data.ves"},
        {"the installed file is renamed in other letters",
         [&] { ASSERT_TRUE(QFile::rename(installed, m_install + "/Program Files/Quorvane/DEFAULT.vmi")); },
         m_install + "/Program Files/Quorvane/DEFAULT.vmi", m_user + "/Program Files/Quorvane/data.ves"},
        {"the installed folder is renamed",
         [&] {
             ASSERT_TRUE(
                 QDir().rename(m_install + "/Program Files/Quorvane", m_install + "/Program Files/Old"));
         },
         QString(), m_user + "/Program Files/Quorvane/data.ves"},
        {"the user folders are made again in other letters",
         [&] {
             ASSERT_TRUE(QDir(m_user + "/Program Files").removeRecursively());
             place(m_user, "program files/QUORVANE/default.VMI");
         },
         m_user + "/program files/QUORVANE/default.VMI", m_user + "/program files/QUORVANE/data.ves"},
        {"a file stands where the user folder was",
         [&] {
             ASSERT_TRUE(QDir(m_user + "/program files").removeRecursively());
             place(m_user, "Program Files");
         },
         QString(), QString()},
        {"the user root is gone", [&] { ASSERT_TRUE(QDir(m_user).removeRecursively()); }, QString(),
         m_user + "/Program Files/Quorvane/data.ves"},
        {"the user root comes back with a skin", [&] { place(m_user, "Program Files/Quorvane/Default.vmi"); },
         own, m_user + "/Program Files/Quorvane/data.ves"},
    };
    // Asked twice before each change, so that the second answer is a kept one.
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(DeviceFs::resolveForReading(skin), installed);
        EXPECT_EQ(DeviceFs::plannedWritePath(data), m_user + "/Program Files/Quorvane/data.ves");
    }
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        row.make();
        for (int k = 0; k < 2; ++k) {
            EXPECT_EQ(DeviceFs::resolveForReading(skin), row.reads);
            EXPECT_EQ(DeviceFs::plannedWritePath(data), row.planned);
        }
    }
    // A write that makes its folders finds them made by someone else, and then gone again.
    const QString made = DeviceFs::resolveForWriting(data);
    EXPECT_EQ(made, m_user + "/Program Files/Quorvane/data.ves");
    ASSERT_TRUE(QDir(m_user + "/Program Files/Quorvane").removeRecursively());
    EXPECT_EQ(DeviceFs::resolveForWriting(data), made);
    EXPECT_TRUE(QFileInfo(m_user + "/Program Files/Quorvane").isDir());
}

TEST(DeviceFsReference, BareNamesLieInTheProgramFolder)
{
    EXPECT_EQ(DeviceFs::skinReferencePath("Default.vmb"), "\\Program Files\\Quorvane\\Default.vmb");
    EXPECT_EQ(DeviceFs::skinReferencePath("Program Files\\Quorvane\\Default.vmi"),
              "Program Files\\Quorvane\\Default.vmi");
    EXPECT_EQ(DeviceFs::skinReferencePath("Skins/Blue.vmi"), "Skins/Blue.vmi");
    EXPECT_EQ(DeviceFs::skinReferencePath(""), "");
}

TEST(DeviceFsRoots, AreFoundFromTheExecutableAndTheDataFolder)
{
    QTemporaryDir data;
    ASSERT_TRUE(data.isValid());
    const QByteArray saved = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    DeviceFs::resetRoots();

    // Test programs sit in <build>/tests, so ../device is the build tree's device folder.
    EXPECT_EQ(QFileInfo(DeviceFs::installRoot()).canonicalFilePath(),
              QFileInfo(testsupport::buildDir() + "/device").canonicalFilePath());
    EXPECT_EQ(DeviceFs::userRoot(), data.path() + "/Quorvane/device");

    DeviceFs::setRoots("/nowhere/install", "");
    EXPECT_EQ(DeviceFs::installRoot(), "/nowhere/install");
    EXPECT_TRUE(DeviceFs::resolveForWriting("data.ves").isEmpty());
    DeviceFs::resetRoots();
    EXPECT_EQ(DeviceFs::userRoot(), data.path() + "/Quorvane/device");

    if (saved.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", saved);
}

} // namespace
