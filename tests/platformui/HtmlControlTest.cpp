// The HTML control fetches nothing itself: inline images come only from its owner, and following
// a link reads another page of the device's folder or nothing.
#include "platform/ui/HtmlControl.h"
#include "platform/core/DeviceFs.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using platform::DeviceFs;
using platform::HtmlControl;

namespace {

struct LinkRow {
    const char* name;
    const char* from;
    const char* link;
    const char* expected; // empty: refused
};

class ResolveLink : public ::testing::TestWithParam<LinkRow> {};

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class HtmlControlFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("install"));
        QDir(m_dir.path()).mkpath(QStringLiteral("user"));
        DeviceFs::setRoots(m_dir.filePath(QStringLiteral("install")), m_dir.filePath(QStringLiteral("user")));
    }
    void TearDown() override { DeviceFs::resetRoots(); }

    QString installed(const QString& devicePath) const
    {
        return m_dir.filePath(QStringLiteral("install/") +
                              QString(devicePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
    }

    QTemporaryDir m_dir;
};

} // namespace

TEST_P(ResolveLink, StaysInsideTheRoot)
{
    const LinkRow& row = GetParam();
    EXPECT_EQ(HtmlControl::resolveLink(QString::fromLatin1(row.from), QUrl(QString::fromLatin1(row.link)),
                                       QStringLiteral("Program Files\\Quorvane")),
              QString::fromLatin1(row.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Links, ResolveLink,
    ::testing::Values(
        LinkRow{"SameFolder", "Program Files\\Quorvane\\QTc\\QTc.htm", "more.htm",
                "Program Files\\Quorvane\\QTc\\more.htm"},
        LinkRow{"OtherPage", "Program Files\\Quorvane\\QTc\\QTc.htm", "../Age Calculator/Age Calculator.htm",
                "Program Files\\Quorvane\\Age Calculator\\Age Calculator.htm"},
        LinkRow{"DotSegments", "Program Files\\Quorvane\\QTc\\QTc.htm", "./a/../b.htm",
                "Program Files\\Quorvane\\QTc\\b.htm"},
        LinkRow{"UpOutOfTheFolder", "Program Files\\Quorvane\\QTc\\QTc.htm", "../../Windows/x.htm", ""},
        LinkRow{"RootItself", "Program Files\\Quorvane\\QTc\\QTc.htm", "..", ""},
        LinkRow{"Remote", "Program Files\\Quorvane\\QTc\\QTc.htm", "http://example.com/a.htm", ""},
        LinkRow{"FileScheme", "Program Files\\Quorvane\\QTc\\QTc.htm", "file:///etc/passwd", ""},
        LinkRow{"AbsolutePath", "Program Files\\Quorvane\\QTc\\QTc.htm", "/etc/passwd", ""},
        LinkRow{"DriveLetter", "Program Files\\Quorvane\\QTc\\QTc.htm", "c:/x.htm", ""}),
    [](const ::testing::TestParamInfo<LinkRow>& info) { return std::string(info.param.name); });

TEST(HtmlControlPage, DecodesWindows1252UpToTheFirstZeroByte)
{
    EXPECT_EQ(HtmlControl::decodePage(testsupport::hex("43 61 66 E9 20 80 00 58 59")),
              QStringLiteral("Caf\u00e9 \u20ac"));
    EXPECT_EQ(HtmlControl::decodePage(QByteArray()), QString());
}

TEST(HtmlControlPage, TextAddedShowsOnceTheSourceEnds)
{
    HtmlControl control;
    control.addText(QStringLiteral("<p>Body "));
    control.addText(QStringLiteral("Mass</p>"));
    EXPECT_TRUE(control.toPlainText().isEmpty());
    control.endOfSource();
    EXPECT_EQ(control.toPlainText(), QStringLiteral("Body Mass"));
    control.clearSource();
    EXPECT_TRUE(control.toPlainText().isEmpty());
}

TEST_F(HtmlControlFixture, InlineImagesAreAskedForAndNeverReadFromDisk)
{
    // A real picture where a relative and an absolute reference would find it.
    QImage picture(33, 33, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString absolute = m_dir.filePath(QStringLiteral("pic.png"));
    ASSERT_TRUE(picture.save(absolute));
    ASSERT_TRUE(picture.save(QStringLiteral("pic.png"))); // the working directory
    const QString html =
        QStringLiteral("<p>before<img src=\"pic.png\"><img src=\"file://%1\">after</p>").arg(absolute);

    HtmlControl control;
    QSignalSpy asked(&control, &HtmlControl::inlineImage);
    QObject::connect(&control, &HtmlControl::inlineImage, &control,
                     [&control](const QString&, int cookie) { control.imageFailed(cookie); });
    control.resize(200, 200);
    control.addText(html);
    control.endOfSource();
    control.grab(); // lays the page out
    QFile::remove(QStringLiteral("pic.png"));

    EXPECT_EQ(asked.count(), 2);
    for (const QString& src : {QStringLiteral("pic.png"), QStringLiteral("file://") + absolute}) {
        const QImage shown =
            control.document()->resource(QTextDocument::ImageResource, QUrl(src)).value<QImage>();
        EXPECT_NE(shown.size(), QSize(33, 33)) << src.toStdString();
        EXPECT_FALSE(shown.isNull()) << "a failed image is drawn as missing";
    }
    EXPECT_TRUE(control.toPlainText().contains(QStringLiteral("after")));
}

TEST_F(HtmlControlFixture, LinksLeadToOtherPagesOfTheProgramFolderOnly)
{
    writeFile(installed(QStringLiteral("Program Files\\Quorvane\\B\\B.htm")),
              QByteArray("<p>Page B \xE9</p>"));
    writeFile(m_dir.filePath(QStringLiteral("install/Outside.htm")), QByteArray("<p>Outside</p>"));

    HtmlControl control;
    control.setNavigationRoot(QStringLiteral("Program Files\\Quorvane"));
    control.setPageLocation(QStringLiteral("Program Files\\Quorvane\\A\\A.htm"));
    QSignalSpy tapped(&control, &HtmlControl::linkTapped);
    control.addText(QStringLiteral("<p>Page A</p>"));
    control.endOfSource();

    emit control.anchorClicked(QUrl(QStringLiteral("http://example.com/")));
    EXPECT_EQ(control.toPlainText(), QStringLiteral("Page A")) << "nothing remote is loaded";
    emit control.anchorClicked(QUrl(QStringLiteral("../../../Outside.htm")));
    EXPECT_EQ(control.toPlainText(), QStringLiteral("Page A"));
    emit control.anchorClicked(QUrl(QStringLiteral("../B/B.htm")));
    EXPECT_EQ(control.toPlainText(), QStringLiteral("Page B \u00e9"));
    EXPECT_EQ(control.pageLocation(), QStringLiteral("Program Files\\Quorvane\\B\\B.htm"));

    ASSERT_EQ(tapped.count(), 3);
    EXPECT_EQ(tapped.at(0).at(0).toString(), QStringLiteral("http://example.com/"));
    EXPECT_EQ(tapped.at(2).at(0).toString(), QStringLiteral("../B/B.htm"));
}
