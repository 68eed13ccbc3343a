// The interpretation viewer: pages read as Windows-1252 bytes, the failure text, link taps,
// inline images and the control's size.
#include "interpretation/CHTML.h"
#include "platform/core/DeviceFs.h"
#include "platform/core/MessageBox.h"
#include "platform/ui/CommandBar.h"
#include "tests/common/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolButton>
#include <functional>
#include <gtest/gtest.h>

using platform::DeviceFs;

namespace {

const QString kPage = QStringLiteral("Program Files\\Quorvane\\Body Mass Index\\Body Mass Index.htm");

class Viewer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("install")));
        ASSERT_TRUE(QDir(m_dir.path()).mkpath(QStringLiteral("user")));
        DeviceFs::setRoots(m_dir.filePath(QStringLiteral("install")), m_dir.filePath(QStringLiteral("user")));
    }
    void TearDown() override { DeviceFs::resetRoots(); }

    void install(const QString& devicePath, const QByteArray& bytes)
    {
        const QString host = m_dir.filePath(QStringLiteral("install/") +
                                            QString(devicePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(host).absolutePath()));
        QFile f(host);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // A viewer initialised on a page, as its modal run starts.
    std::unique_ptr<CHTML> view(const QString& pagePath)
    {
        auto viewer = std::make_unique<CHTML>();
        viewer->SetPagePath(pagePath);
        viewer->create();
        return viewer;
    }

    QTemporaryDir m_dir;
    platform::RecordingMessageSink m_messages;
};

} // namespace

TEST_F(Viewer, ShowsAWindows1252PageWithItsAccentedLetters)
{
    install(kPage, QByteArray("<html><body><p>Caf\xE9 \x80 5</p></body></html>"));
    auto viewer = view(kPage);
    EXPECT_EQ(viewer->htmlControl->toPlainText(), QStringLiteral("Caf\u00e9 \u20ac 5"));
    EXPECT_TRUE(viewer->pageText.startsWith(QStringLiteral("<html>")));
    EXPECT_TRUE(m_messages.messages().empty());
}

TEST_F(Viewer, NeverTakesThePageAsUtf8)
{
    install(kPage, QByteArray("<p>\xC3\xA9</p>"));
    EXPECT_EQ(view(kPage)->htmlControl->toPlainText(), QStringLiteral("\u00c3\u00a9"));
}

TEST_F(Viewer, AZeroByteEndsThePageAndAnEmptyFileShowsAnEmptyPage)
{
    install(kPage, QByteArray("<p>kept</p>\0<p>dropped</p>", 26));
    EXPECT_EQ(view(kPage)->htmlControl->toPlainText(), QStringLiteral("kept"));
    install(kPage, QByteArray());
    auto empty = view(kPage);
    EXPECT_TRUE(empty->pageText.isEmpty());
    EXPECT_TRUE(empty->htmlControl->toPlainText().isEmpty());
}

TEST_F(Viewer, MissingOrForbiddenPagesShowTheFailureTextOnly)
{
    for (const QString& path : {kPage, QStringLiteral("..\\..\\etc\\passwd"), QStringLiteral("C:\\boot.ini"),
                                QStringLiteral("Program Files\\Quorvane\\Body Mass Index")}) {
        auto viewer = view(path);
        EXPECT_EQ(viewer->pageText, QStringLiteral("Unable to read file")) << path.toStdString();
        EXPECT_EQ(viewer->htmlControl->toPlainText(), QStringLiteral("Unable to read file"));
    }
    EXPECT_TRUE(m_messages.messages().empty()) << "no message box";
}

TEST_F(Viewer, TappedLinkShowsItsTargetThenFollowsItInsideTheProgramFolder)
{
    install(kPage, QByteArray("<p>See <a href=\"../QTc/QTc.htm\">the QTc page</a>.</p>"));
    install(QStringLiteral("Program Files\\Quorvane\\QTc\\QTc.htm"), QByteArray("<p>QTc page</p>"));
    auto viewer = view(kPage);
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));

    platform::HtmlControl* control = viewer->htmlControl;
    QTextCursor link = control->document()->find(QStringLiteral("QTc page"));
    ASSERT_FALSE(link.isNull());
    link.setPosition(link.selectionStart() + 2);
    const QPoint at = control->cursorRect(link).center();
    QTest::mouseClick(control->viewport(), Qt::LeftButton, {}, at);

    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.messages()[0].caption, QStringLiteral("Link is clicked"));
    EXPECT_EQ(m_messages.messages()[0].text, QStringLiteral("../QTc/QTc.htm"));
    EXPECT_EQ(control->toPlainText(), QStringLiteral("QTc page"));
}

TEST_F(Viewer, RemoteLinksShowTheMessageAndLoadNothing)
{
    install(kPage, QByteArray("<p>x</p>"));
    auto viewer = view(kPage);
    emit viewer->htmlControl->anchorClicked(QUrl(QStringLiteral("https://example.org/bmi")));
    ASSERT_EQ(m_messages.messages().size(), 1u);
    EXPECT_EQ(m_messages.messages()[0].text, QStringLiteral("https://example.org/bmi"));
    EXPECT_EQ(viewer->htmlControl->toPlainText(), QStringLiteral("x"));
}

TEST_F(Viewer, InlineImagesShowAsMissingAndTheRestOfThePageShows)
{
    install(kPage, QByteArray("<p>above</p><img src=\"chart.png\"><p>below</p>"));
    QImage real(40, 40, QImage::Format_RGB32);
    real.fill(Qt::green);
    const QString beside =
        m_dir.filePath(QStringLiteral("install/Program Files/Quorvane/Body Mass Index/chart.png"));
    ASSERT_TRUE(real.save(beside));
    auto viewer = view(kPage);
    viewer->grab(); // lays out the page, which asks for the image
    const QImage shown = viewer->htmlControl->document()
                             ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("chart.png")))
                             .value<QImage>();
    EXPECT_FALSE(shown.isNull());
    EXPECT_NE(shown.size(), real.size()) << "the file beside the page is never read";
    EXPECT_TRUE(viewer->htmlControl->toPlainText().contains(QStringLiteral("below")));
}

TEST_F(Viewer, ControlFillsTheClientAreaAndFollowsItsSize)
{
    auto viewer = view(kPage);
    ASSERT_NE(viewer->commandBar(), nullptr) << "a soft key closes the viewer";
    EXPECT_EQ(viewer->dialogTemplate().caption, QStringLiteral("Dialog")) << "the template keeps its caption";
    viewer->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer.get()));
    ASSERT_TRUE(testsupport::waitFor([&] { return viewer->htmlControl->size() == QSize(240, 268); }))
        << ::testing::PrintToString(viewer->htmlControl->size());
    viewer->resize(320, 188 + platform::CommandBar::kHeight);
    ASSERT_TRUE(testsupport::waitFor([&] { return viewer->htmlControl->size() == QSize(320, 188); }))
        << ::testing::PrintToString(viewer->htmlControl->size());
    EXPECT_EQ(viewer->htmlControl->objectName(), QStringLiteral("html_12321"));
}

TEST_F(Viewer, ViewRunsTheViewerModallyOnThePageTitledByTheCalculator)
{
    install(kPage, QByteArray("<p>page</p>"));
    QString shown, title;
    platform::ScopedModalRunner runner([&](platform::Dialog& d) {
        return platform::runSteps(
            d,
            [&](platform::Dialog& running) {
                shown = static_cast<CHTML&>(running).htmlControl->toPlainText();
                title = running.windowTitle();
            },
            false);
    });
    CHTML::View(kPage, QStringLiteral("Body Mass Index"));
    EXPECT_EQ(shown, QStringLiteral("page"));
    EXPECT_EQ(title, QStringLiteral("Body Mass Index \u2013 Interpretation"));
    CHTML::View(kPage, QStringLiteral("  "));
    EXPECT_EQ(title, QStringLiteral("Interpretation")) << "a blank name leaves no blank in the title";
}

// The handheld closes the viewer from its title bar; a desktop user has a soft key and Escape.
TEST_F(Viewer, TheCloseSoftKeyAndEscapeCloseIt)
{
    install(kPage, QByteArray("<p>page</p>"));
    struct Case {
        const char* name;
        std::function<void(CHTML&)> close;
    };
    const Case cases[] = {
        {"Close", [](CHTML& v) { v.commandBar()->button(0)->click(); }},
        {"Escape", [](CHTML& v) { QTest::keyClick(v.htmlControl, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        auto viewer = view(kPage);
        ASSERT_NE(viewer->commandBar(), nullptr);
        ASSERT_NE(viewer->commandBar()->button(0), nullptr);
        EXPECT_EQ(viewer->commandBar()->button(0)->text(), QStringLiteral("Close"));
        viewer->show();
        c.close(*viewer);
        QCoreApplication::sendPostedEvents(viewer.get());
        EXPECT_TRUE(viewer->hasEnded()) << c.name;
        EXPECT_FALSE(viewer->isVisible()) << c.name;
    }
}

TEST(ViewerClass, RegisteredAsCHTMLOnTheDialogClass)
{
    const platform::RuntimeClass* cls = platform::RuntimeClass::find(QStringLiteral("CHTML"));
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->base, &platform::Dialog::classDialog);
    CHTML viewer;
    EXPECT_TRUE(viewer.IsKindOf(&platform::Dialog::classDialog));
}
