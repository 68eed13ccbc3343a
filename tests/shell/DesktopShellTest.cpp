// The main window from the keyboard: the find line, Enter, Ctrl+Q and Exit; window titles and
// tooltips that name the calculator.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormRegistry.h"
#include "catalogue/QuorvaneDoc.h"
#include "interpretation/CHTML.h"
#include "resources/Resources.h"
#include "shell/FindLine.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"

#include <QAbstractItemView>
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>

namespace {

class DesktopShell : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        start();
        CMainFrame* frame = m_app->mainFrame();
        QApplication::setActiveWindow(frame);
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
        view().setFocus();
    }

    // Keys go where the focus is, as a user's typing does.
    static void type(const QString& text)
    {
        for (QChar c : text)
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }

    FindLine& findLine() const { return *m_app->mainFrame()->findLine(); }
    QAbstractItemView* list() const { return view().currentView(); }

    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < view().itemCount(); ++row)
            names << view().itemText(row, 0);
        return names;
    }
    QString selectedName() const
    {
        const dlgPref* e = view().selectionMarkEntry();
        return e && view().selectedRows().size() == 1 ? e->name : QString();
    }
};

struct FindCase {
    const char* typed;
    const char* selected;     // the first of the best matches
    QStringList shownExactly; // empty: not checked
};

class FindLineWords : public DesktopShell, public ::testing::WithParamInterface<FindCase> {};

TEST_P(FindLineWords, TypingInTheListFindsAndSelects)
{
    const FindCase& c = GetParam();
    type(QString::fromUtf8(c.typed));
    EXPECT_TRUE(findLine().isVisible());
    EXPECT_TRUE(findLine().hasFocus()) << "typing goes on in the find line";
    EXPECT_EQ(findLine().text(), QString::fromUtf8(c.typed));
    EXPECT_EQ(selectedName(), QString::fromUtf8(c.selected));
    if (!c.shownExactly.isEmpty()) {
        QStringList shown = shownNames();
        QStringList expected = c.shownExactly;
        shown.sort();
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Synonyms, FindLineWords,
    ::testing::Values(FindCase{"MDRD",
                               "GFR (Levey 4 Variable Equation)",
                               {QStringLiteral("GFR (Levey 4 Variable Equation)"),
                                QStringLiteral("GFR (Levey 6 Variable Equation)")}},
                      FindCase{"Cockcroft", "Estimated Clearance of Creatinine (Cockroft)", {}},
                      FindCase{"CrCl",
                               "Creatinine Clearance (Measured)",
                               {QStringLiteral("Creatinine Clearance (Measured)"),
                                QStringLiteral("Estimated Clearance of Creatinine (Cockroft)")}},
                      FindCase{"creatinine", "Creatinine Clearance (Measured)", {}},
                      FindCase{"eGFR", "eGFR (CKD-EPI 2021)", {}},
                      // "Age Calculator" begins with the letters too, but the anion gaps are called AG.
                      FindCase{"ag", "Anion Gap (Albumin)", {}},
                      FindCase{"QT", "QTc", {QStringLiteral("QTc"), QStringLiteral("QTc (Four Formulas)")}},
                      FindCase{"calcium", "Corrected Calcium (Albumin)", {}},
                      FindCase{"sodium",
                               "Corrected Sodium (Glucose)",
                               {QStringLiteral("Corrected Sodium (Glucose)"),
                                QStringLiteral("Corrected Sodium (Lipids)"),
                                QStringLiteral("Corrected Sodium (Protein)"),
                                QStringLiteral("Fractional Excretion of Sodium")}},
                      FindCase{"body", "Body Mass Index", {}},
                      FindCase{"nephrology", "Creatinine Clearance (Measured)", {}},
                      FindCase{"xyzzy", "", {}}),
    [](const ::testing::TestParamInfo<FindCase>& info) {
        std::string name;
        for (const char* p = info.param.typed; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

TEST_F(DesktopShell, TypingBodyAndEnterOpensBodyMassIndex)
{
    type(QStringLiteral("body"));
    onNextDialog({});
    QTest::keyClick(&findLine(), Qt::Key_Return);
    ASSERT_EQ(dialogsRun().size(), 1u);
    EXPECT_TRUE(dialogsRun().front().startsWith(QStringLiteral("BMIDlg")));
}

TEST_F(DesktopShell, NoMatchShowsNothingAndEnterOpensNothing)
{
    type(QStringLiteral("xyzzy"));
    EXPECT_EQ(view().itemCount(), 0);
    QTest::keyClick(&findLine(), Qt::Key_Return);
    EXPECT_TRUE(dialogsRun().empty());
}

TEST_F(DesktopShell, EscapeClearsAndHidesTheLineAndTheWholeListComesBack)
{
    ASSERT_TRUE(choose(cmd::DetailedList)); // one entry a line: Down is the next match
    view().setFocus();
    type(QStringLiteral("sodium"));
    QTest::keyClick(&findLine(), Qt::Key_Down);
    EXPECT_TRUE(list()->hasFocus()) << "the arrow keys go on into the list";
    EXPECT_EQ(selectedName(), QStringLiteral("Corrected Sodium (Lipids)")) << "from the first match down";
    QTest::keyClick(list(), Qt::Key_Escape);
    EXPECT_FALSE(findLine().isVisible());
    EXPECT_TRUE(findLine().text().isEmpty());
    EXPECT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
    EXPECT_EQ(selectedName(), QStringLiteral("Corrected Sodium (Lipids)")) << "the selection stays";

    // Ctrl+F opens the line empty; Escape in the line closes it again and the list has the focus.
    QTest::keyClick(list(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(findLine().isVisible());
    EXPECT_TRUE(findLine().hasFocus());
    type(QStringLiteral("qt"));
    EXPECT_EQ(view().itemCount(), 2); // QTc and QTc (Four Formulas)
    QTest::keyClick(&findLine(), Qt::Key_Escape);
    EXPECT_FALSE(findLine().isVisible());
    EXPECT_TRUE(list()->hasFocus());
    EXPECT_EQ(view().itemCount(), CQuorvaneDoc::kBuiltInCount);
}

TEST_F(DesktopShell, TheFindTextHoldsAcrossAFavouritesSwitch)
{
    entry(0).favorite = 1;
    type(QStringLiteral("body"));
    ASSERT_EQ(view().itemCount(), 4);
    ASSERT_TRUE(choose(cmd::Favorites));
    EXPECT_EQ(shownNames(), QStringList{QStringLiteral("Body Mass Index")});
}

// Menu > Help... opens the About box: the version, the help, where the references are, the licence.
TEST_F(DesktopShell, HelpEntryShowsTheAboutBox)
{
    QMenu* menu = m_app->mainFrame()->commandBar()->popup(1);
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (const QAction* action : menu->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("Help..."))) << entries.join(QLatin1Char('|')).toStdString();

    QString title, text;
    onNextDialog([&](platform::Dialog& box) {
        title = box.windowTitle();
        if (auto* viewer = dynamic_cast<CHtmlViewDlg*>(&box))
            text = viewer->htmlControl->toPlainText();
    });
    ASSERT_TRUE(choose(cmd::AppAbout));
    EXPECT_EQ(title, QStringLiteral("About Quorvane"));
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("^Quorvane \\d+\\.\\d+\\.\\d+\\n"))))
        << text.left(200).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Interpretation..."))) << "where the references are";
    EXPECT_TRUE(text.contains(QStringLiteral("Permission is hereby granted, free of charge")))
        << "the licence";
}

TEST_F(DesktopShell, CtrlQAndTheExitEntryCloseTheProgramAndWriteNothing)
{
    QMenu* menu = m_app->mainFrame()->commandBar()->popup(1);
    ASSERT_NE(menu, nullptr);
    QAction* last = menu->actions().back();
    EXPECT_EQ(last->text(), QStringLiteral("Exit"));
    EXPECT_EQ(last->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q)) << "the menu shows the key";

    QTest::keyClick(list(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(m_app->mainFrame()->isVisible());

    start();
    ASSERT_TRUE(m_app->mainFrame()->isVisible());
    ASSERT_TRUE(choose(cmd::AppExit));
    EXPECT_FALSE(m_app->mainFrame()->isVisible());
    // Settings are written when they change and the catalogue after a form; none changed here.
    EXPECT_FALSE(QFileInfo::exists(settingsFile()));
    EXPECT_FALSE(QFileInfo::exists(dataFile()));
}

TEST_F(DesktopShell, TooltipsGiveNameSystemAndComment)
{
    entry(19).comment = QStringLiteral("Use the lead with the longest QT");
    view().FillList();
    const auto tip = [this](const QString& name) {
        return list()->model()->index(rowOf(name), 0).data(Qt::ToolTipRole).toString();
    };
    EXPECT_EQ(tip(QStringLiteral("Body Mass Index")), QStringLiteral("Body Mass Index\nAnthropometric"));
    EXPECT_EQ(tip(QStringLiteral("QTc")),
              QStringLiteral("QTc\nCardiology\nUse the lead with the longest QT"));
}

// The title bar and task bar name the calculator from the catalogue (the user's name for it),
// never the template's caption; the viewer says whose page it shows.
TEST_F(DesktopShell, WindowTitlesComeFromTheCatalogueName)
{
    entry(22).name = QStringLiteral("Fick");
    entry(5).name = QStringLiteral("   ");
    for (int id = 0; id < CQuorvaneDoc::kCalculatorCount; ++id) {
        QString title, caption;
        onNextDialog([&](platform::Dialog& form) {
            title = form.windowTitle();
            caption = form.dialogTemplate().caption;
        });
        view().OpenCalculator(id);
        const QString name = entry(id).name.trimmed().isEmpty() ? QStringLiteral("Quorvane") : entry(id).name;
        EXPECT_EQ(title, name) << "id " << id << ", caption " << caption.toStdString();
    }

    QString viewerTitle;
    onNextDialog([&](platform::Dialog& viewer) { viewerTitle = viewer.windowTitle(); });
    view().ShowInterpretation(entry(6));
    EXPECT_EQ(viewerTitle, QStringLiteral("Alveolar Arterial Gradient \u2013 Interpretation"));

    // From a form's own Interpretation... as well.
    onNextDialog([](platform::Dialog& form) { form.sendCommand(cmd::FormInterpretation); });
    onNextDialog([&](platform::Dialog& viewer) { viewerTitle = viewer.windowTitle(); });
    view().OpenCalculator(22);
    EXPECT_EQ(viewerTitle, QStringLiteral("Fick \u2013 Interpretation"));
}

} // namespace
