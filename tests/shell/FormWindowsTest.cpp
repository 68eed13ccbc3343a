// Forms in windows of their own: several open beside the list, each at most once, keys staying in
// the window they were typed in, Ctrl+Q from any window, and the main window's close taking the
// forms with it, each saving its units.
#include "tests/shell/ShellFixture.h"

#include "catalogue/QuorvaneDoc.h"
#include "forms/CalculatorForm.h"
#include "formulas/Patient.h"
#include "resources/BodySizeIds.h"
#include "resources/Resources.h"
#include "shell/FindLine.h"
#include "shell/HistoryWindow.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"
#include "tests/common/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

using testsupport::waitFor;

namespace bmi = idc::BMIDlg;
namespace bsa = idc::BSADlg;
constexpr int kBmi = 0;
constexpr int kBsa = 1;
// Both forms' weight and height unit lists have these ids.
constexpr int kWeightUnit = bmi::WeightUnits;
constexpr int kHeightUnit = bmi::HeightUnits;
static_assert(kWeightUnit == bsa::WeightUnits && kHeightUnit == bsa::HeightUnits);

CQuorvaneDoc loadedCatalogue(const QString& path)
{
    CQuorvaneDoc doc;
    doc.OnNewDocument();
    EXPECT_TRUE(doc.OnOpenDocument(path));
    return doc;
}

class FormWindows : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The program's own way of running forms, not the fixture's driven one.
        m_windows = std::make_unique<platform::ScopedModalRunner>(platform::ModalRunner{});
        start();
        activate(m_app->mainFrame());
    }
    void TearDown() override
    {
        stop();
        m_windows.reset();
        ShellFixture::TearDown();
    }

public:
    static void activate(QWidget* window)
    {
        window->activateWindow();
        ASSERT_TRUE(waitFor([window] { return QApplication::activeWindow() == window; }))
            << window->objectName().toStdString() << " is not the active window";
    }

protected:
    // Opens calculator `id` and waits until its window is on the screen.
    CalculatorForm* open(int id)
    {
        view().OpenCalculator(id);
        CalculatorForm* form = view().openForm(id);
        EXPECT_NE(form, nullptr) << "calculator " << id << " did not open";
        if (form) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(form));
        }
        return form;
    }

    std::unique_ptr<platform::ScopedModalRunner> m_windows;
};

TEST_F(FormWindows, TwoFormsAreOpenBesideAUsableList)
{
    CalculatorForm* bmi = open(kBmi);
    CalculatorForm* bsa = open(kBsa);
    ASSERT_TRUE(bmi && bsa);
    EXPECT_TRUE(bmi->isVisible());
    EXPECT_TRUE(bsa->isVisible());
    EXPECT_EQ(view().openForms().size(), 2u);
    for (CalculatorForm* form : {bmi, bsa}) {
        EXPECT_TRUE(form->isWindow());
        EXPECT_EQ(form->parentWidget(), nullptr) << "a window of its own";
        EXPECT_EQ(form->windowModality(), Qt::NonModal);
    }
    EXPECT_EQ(QApplication::modalWindow(), nullptr);
    // Neither covers the list, nor the other.
    const QRect list = m_app->mainFrame()->frameGeometry();
    EXPECT_FALSE(bmi->frameGeometry().intersects(list)) << "the first form is beside the list";
    EXPECT_NE(bmi->pos(), bsa->pos());

    // Both work at once, and the list still opens a third.
    activate(bmi);
    bmi->setItemText(bmi::Weight, QStringLiteral("70"));
    bmi->setItemText(bmi::Height, QStringLiteral("175"));
    ASSERT_TRUE(bmi->sendCommand(cmd::Calculate));
    activate(bsa);
    bsa->setItemText(bsa::Weight, QStringLiteral("70"));
    bsa->setItemText(bsa::Height, QStringLiteral("175"));
    ASSERT_TRUE(bsa->sendCommand(cmd::Calculate));
    EXPECT_EQ(bmi->itemText(bmi::Result).trimmed(), QStringLiteral("22.9"));
    EXPECT_FALSE(bsa->itemText(bsa::Result).trimmed().isEmpty());
    activate(m_app->mainFrame());
    tapRow(rowOf(QStringLiteral("QTc")));
    EXPECT_EQ(view().openForms().size(), 3u);
}

TEST_F(FormWindows, OpeningAnOpenFormRaisesItInsteadOfASecond)
{
    CalculatorForm* bmi = open(kBmi);
    ASSERT_TRUE(bmi);
    bmi->setItemText(bmi::Weight, QStringLiteral("81"));
    activate(m_app->mainFrame());
    view().OpenCalculator(kBmi);
    EXPECT_EQ(view().openForm(kBmi), bmi) << "the same window, with what was typed in it";
    EXPECT_EQ(view().openForms().size(), 1u);
    EXPECT_EQ(bmi->itemText(bmi::Weight), QStringLiteral("81"));
    ASSERT_TRUE(waitFor([bmi] { return QApplication::activeWindow() == bmi; })) << "raised to the front";

    // Once closed, it opens anew.
    ASSERT_TRUE(bmi->sendCommand(cmd::Exit));
    ASSERT_TRUE(waitFor([this] { return view().openForms().empty(); }));
    CalculatorForm* again = open(kBmi);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->itemText(bmi::Weight).isEmpty());
}

TEST_F(FormWindows, TypingInTheListStaysInTheList)
{
    // Opened from the find line, which then starts the next query afresh.
    FindLine& find = *m_app->mainFrame()->findLine();
    view().setFocus();
    for (QChar c : QStringLiteral("body mass"))
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    CalculatorForm* bmi = view().openForm(kBmi);
    ASSERT_TRUE(bmi);
    EXPECT_TRUE(find.text().isEmpty());
    activate(m_app->mainFrame());
    for (QChar c : QStringLiteral("qtc"))
        QTest::keyClicks(QApplication::focusWidget(), QString(c));
    EXPECT_EQ(find.text(), QStringLiteral("qtc"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(view().openForms().size(), 2u) << "Enter in the list opens the entry found";
    EXPECT_TRUE(bmi->itemText(bmi::Weight).isEmpty()) << "nothing typed for the list reached the form";
    EXPECT_TRUE(bmi->itemText(bmi::Result).trimmed().isEmpty()) << "and its Enter did not calculate";
}

// Each close copies the units back and saves the catalogue: two forms closing save both.
TEST_F(FormWindows, EachFormSavesItsUnitsWhenItCloses)
{
    CalculatorForm* bmi = open(kBmi);
    CalculatorForm* bsa = open(kBsa);
    ASSERT_TRUE(bmi && bsa);
    ASSERT_TRUE(bmi->pickListEntry(kWeightUnit, 1));
    ASSERT_TRUE(bsa->pickListEntry(kWeightUnit, 1));
    ASSERT_TRUE(bsa->pickListEntry(kHeightUnit, 1));
    // Both close in the same turn of the event loop.
    ASSERT_TRUE(bmi->sendCommand(cmd::Exit));
    ASSERT_TRUE(bsa->sendCommand(cmd::Exit));
    ASSERT_TRUE(waitFor([this] { return view().openForms().empty(); }));
    EXPECT_EQ(entry(kBmi).savedChoices[0], 1);
    EXPECT_EQ(entry(kBsa).savedChoices[0], 1);
    EXPECT_EQ(entry(kBsa).savedChoices[1], 1);
    const CQuorvaneDoc saved = loadedCatalogue(dataFile());
    EXPECT_EQ(saved.entry(kBmi).savedChoices[0], 1);
    EXPECT_EQ(saved.entry(kBsa).savedChoices[0], 1);
    EXPECT_EQ(saved.entry(kBsa).savedChoices[1], 1);
}

// However the program is ended with two forms open, every window closes, the program says it ends,
// and both forms' units are saved.
struct Ending {
    const char* name;
    std::function<void(CMainFrame& frame, CalculatorForm& lastForm)> end;
};

void PrintTo(const Ending& ending, std::ostream* os)
{
    *os << ending.name;
}

class ProgramEnding : public FormWindows, public ::testing::WithParamInterface<Ending> {};

TEST_P(ProgramEnding, ClosesEveryFormSavingItsUnits)
{
    CalculatorForm* bmi = open(kBmi);
    CalculatorForm* bsa = open(kBsa);
    ASSERT_TRUE(bmi && bsa);
    const QPointer<CalculatorForm> watched = bmi;
    ASSERT_TRUE(bmi->pickListEntry(kWeightUnit, 1));
    ASSERT_TRUE(bsa->pickListEntry(kHeightUnit, 1));
    QSignalSpy ended(m_app->mainFrame(), &CMainFrame::closed);
    GetParam().end(*m_app->mainFrame(), *bsa);
    EXPECT_EQ(ended.count(), 1) << "the program ends";
    EXPECT_FALSE(m_app->mainFrame()->isVisible());
    EXPECT_TRUE(view().openForms().empty());
    EXPECT_FALSE(bsa->isVisible());
    ASSERT_TRUE(waitFor([&watched] { return watched.isNull(); })) << "the forms' windows are gone";
    const CQuorvaneDoc saved = loadedCatalogue(dataFile());
    EXPECT_EQ(saved.entry(kBmi).savedChoices[0], 1);
    EXPECT_EQ(saved.entry(kBsa).savedChoices[1], 1);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ProgramEnding,
    ::testing::Values(Ending{"CtrlQInAForm",
                             [](CMainFrame&, CalculatorForm& form) {
                                 FormWindows::activate(&form);
                                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
                             }},
                      Ending{"CtrlQInTheList",
                             [](CMainFrame& frame, CalculatorForm&) {
                                 FormWindows::activate(&frame);
                                 QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::ControlModifier);
                             }},
                      Ending{"ExitInTheMenu",
                             [](CMainFrame& frame, CalculatorForm&) {
                                 EXPECT_TRUE(frame.commandBar()->choose(cmd::AppExit));
                             }},
                      Ending{"TheWindowClosed",
                             [](CMainFrame& frame, CalculatorForm&) {
                                 EXPECT_TRUE(frame.close()) << "not refused while forms are open";
                             }}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// A modal dialog blocks the Exit action's shortcut; Ctrl+Q in it still ends the program, after the
// dialog has closed and its opener has done what follows it.
TEST_F(FormWindows, CtrlQInAModalDialogEndsTheProgramToo)
{
    CalculatorForm* bmi = open(kBmi);
    ASSERT_TRUE(bmi);
    ASSERT_TRUE(bmi->pickListEntry(kWeightUnit, 1));
    activate(m_app->mainFrame());
    QSignalSpy ended(m_app->mainFrame(), &CMainFrame::closed);
    bool wasModal = false;
    QTimer::singleShot(0, [&wasModal] {
        QWidget* modal = QApplication::activeModalWidget();
        wasModal = modal != nullptr;
        if (modal)
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal, Qt::Key_Q,
                            Qt::ControlModifier);
    });
    // Should the key do nothing, the sheet is closed anyway, and the test fails instead of waiting.
    QTimer::singleShot(3000, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    ASSERT_TRUE(choose(cmd::Properties)); // runs the sheet's own loop
    EXPECT_TRUE(wasModal);
    ASSERT_TRUE(waitFor([&ended] { return ended.count() == 1; })) << "the program ends";
    EXPECT_FALSE(m_app->mainFrame()->isVisible());
    EXPECT_TRUE(view().openForms().empty());
    EXPECT_EQ(loadedCatalogue(dataFile()).entry(kBmi).savedChoices[0], 1);
}

TEST_F(FormWindows, AFormsPageBlocksThatFormAloneAndCoversIt)
{
    CalculatorForm* bmi = open(kBmi);
    CalculatorForm* bsa = open(kBsa);
    ASSERT_TRUE(bmi && bsa);
    activate(bmi);
    Qt::WindowModality modality = Qt::NonModal;
    QWidget* owner = nullptr;
    QRect covered;
    QTimer::singleShot(0, [&] {
        if (auto* viewer = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            modality = viewer->windowModality();
            owner = viewer->parentWidget() ? viewer->parentWidget()->window() : nullptr;
            covered = viewer->geometry();
            viewer->reject();
        }
    });
    QTimer::singleShot(3000, [] {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            modal->reject();
    });
    ASSERT_TRUE(bmi->sendCommand(cmd::FormInterpretation)); // runs the viewer's own loop
    EXPECT_EQ(modality, Qt::WindowModal) << "the other form and the list stay usable";
    EXPECT_EQ(owner, bmi);
    EXPECT_EQ(covered.topLeft(), bmi->geometry().topLeft()) << "the page opens over its form";
}

TEST_F(FormWindows, TheHistoryIsPlacedLikeAForm)
{
    m_app->mainFrame()->ShowHistory();
    QWidget* history = m_app->mainFrame()->historyWindow();
    ASSERT_NE(history, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(history));
    const QRect list = m_app->mainFrame()->frameGeometry();
    const QRect room = history->screen()->availableGeometry();
    const QRect at = history->frameGeometry();
    EXPECT_TRUE(room.contains(at)) << "the history is on the screen: " << at.x() << "," << at.y();
    // Beside the list where the screen is wide enough, else below it: never over it.
    EXPECT_FALSE(at.intersects(list)) << "the history covers the list";
}

TEST_F(FormWindows, TheNewSoftKeyStartsANewPatient)
{
    SessionPatient().sharing = true;
    CalculatorForm* bmi = open(kBmi);
    ASSERT_TRUE(bmi);
    bmi->setItemText(bmi::Weight, QStringLiteral("70"));
    bmi->setItemText(bmi::Height, QStringLiteral("175"));
    ASSERT_TRUE(bmi->sendCommand(cmd::Calculate));
    ASSERT_FALSE(SessionPatient().isEmpty());
    QString asked;
    m_app->mainFrame()->confirm = [&asked](const QString& question) {
        asked = question;
        return true;
    };
    QAbstractButton* key = m_app->mainFrame()->commandBar()->button(0);
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->text(), QStringLiteral("New"));
    key->click();
    EXPECT_FALSE(asked.isEmpty()) << "it asks before forgetting";
    EXPECT_TRUE(SessionPatient().isEmpty());
}

// The real program as a process: with two forms open, closing its window ends it, and both forms'
// units are in the catalogue it leaves.
TEST(FormWindowsProgram, ClosingTheWindowWithFormsOpenEndsTheProcess)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QUORVANE_CLOSE_PROBE), {});
    ASSERT_TRUE(program.waitForStarted());
    const bool ended = program.waitForFinished(30000);
    if (!ended) {
        program.kill();
        program.waitForFinished();
    }
    ASSERT_TRUE(ended) << "the process runs on after its window closed";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << program.readAllStandardError().toStdString();
    const QString data =
        home.filePath(QStringLiteral("data/Quorvane/device/Program Files/Quorvane/data.ves"));
    const CQuorvaneDoc saved = loadedCatalogue(data);
    EXPECT_EQ(saved.entry(kBmi).savedChoices[0], 1);
    EXPECT_EQ(saved.entry(kBsa).savedChoices[1], 1);
}

} // namespace
