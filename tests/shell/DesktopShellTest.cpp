// The main window from the keyboard: the find line, Enter, Ctrl+Q and Exit; window titles and
// tooltips that name the calculator.
#include "tests/shell/ShellFixture.h"

#include "calculators/FormRegistry.h"
#include "catalogue/QuorvaneDoc.h"
#include "interpretation/CHTML.h"
#include "platform/ui/CommandBar.h"
#include "resources/Resources.h"
#include "shell/FindLine.h"
#include "shell/MainFrm.h"
#include "shell/QuorvaneView.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QListView>
#include <QMenu>
#include <QRegularExpression>
#include <QTest>
#include <tuple>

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
    ::testing::Values(
        FindCase{"MDRD",
                 "GFR (Levey 4 Variable Equation)",
                 {QStringLiteral("GFR (Levey 4 Variable Equation)"),
                  QStringLiteral("GFR (Levey 6 Variable Equation)")}},
        FindCase{"Cockcroft", "Estimated Clearance of Creatinine (Cockroft)", {}},
        // The estimate is what "CrCl" usually means; the collection is listed after it.
        FindCase{"CrCl",
                 "Estimated Clearance of Creatinine (Cockroft)",
                 {QStringLiteral("Creatinine Clearance (Measured)"),
                  QStringLiteral("Estimated Clearance of Creatinine (Cockroft)")}},
        FindCase{"creatinine", "Creatinine Clearance (Measured)", {}},
        FindCase{"eGFR", "eGFR (CKD-EPI 2021)", {}},
        // "Age Calculator" begins with the letters too, but the anion gaps are called AG.
        FindCase{"ag", "Anion Gap (Albumin)", {}},
        FindCase{"QT", "QTc (Four Formulas)", {QStringLiteral("QTc"), QStringLiteral("QTc (Four Formulas)")}},
        FindCase{"qtc", "QTc (Four Formulas)", {}},
        FindCase{"qtcf", "QTc (Four Formulas)", {QStringLiteral("QTc (Four Formulas)")}},
        FindCase{"hr", "QTc (Four Formulas)", {}}, FindCase{"acr", "Microalbuminuria", {}},
        FindCase{"ebl", "Allowable Blood Loss", {QStringLiteral("Allowable Blood Loss")}},
        FindCase{"calcium", "Corrected Calcium (Albumin)", {}},
        FindCase{"sodium",
                 "Corrected Sodium (Glucose)",
                 {QStringLiteral("Corrected Sodium (Glucose)"), QStringLiteral("Corrected Sodium (Lipids)"),
                  QStringLiteral("Corrected Sodium (Protein)"),
                  QStringLiteral("Fractional Excretion of Sodium"), QStringLiteral("Free Water Deficit")}},
        FindCase{"body", "Body Mass Index", {}},
        // The query is SOFA's name; quick SOFA only has the word in a synonym.
        FindCase{"sofa", "SOFA", {QStringLiteral("qSOFA"), QStringLiteral("SOFA")}},
        FindCase{"nephrology", "Creatinine Clearance (Measured)", {}}, FindCase{"xyzzy", "", {}}),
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

// Whatever was typed before a form or dialog, the list's next query starts empty, and the list has
// the focus again after the dialog.
struct ReturnCase {
    const char* name;
    std::function<void(CQuorvaneView&)> open; // runs one dialog from the list
};

class FocusBack : public DesktopShell, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(FocusBack, TheListHasTheFocusAndTheFindLineStartsEmpty)
{
    type(QStringLiteral("ckd"));
    ASSERT_TRUE(findLine().isVisible());
    onNextDialog({});
    GetParam().open(view());
    ASSERT_EQ(dialogsRun().size(), 1u);
    EXPECT_FALSE(findLine().isVisible());
    EXPECT_TRUE(findLine().text().isEmpty());
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus && view().isAncestorOf(focus)) << (focus ? focus->objectName().toStdString() : "none");
    type(QStringLiteral("bmi"));
    EXPECT_EQ(findLine().text(), QStringLiteral("bmi")) << "not added to the old query";
    EXPECT_EQ(selectedName(), QStringLiteral("Body Mass Index"));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, FocusBack,
    ::testing::Values(ReturnCase{"Form", [](CQuorvaneView& v) { v.OpenSelected(); }},
                      ReturnCase{"Skins", [](CQuorvaneView& v) { v.OnCommand(cmd::Skins); }},
                      ReturnCase{"Properties", [](CQuorvaneView& v) { v.OnCommand(cmd::Properties); }},
                      ReturnCase{"Interpretation",
                                 [](CQuorvaneView& v) { v.OnCommand(cmd::Interpretation); }}),
    [](const ::testing::TestParamInfo<ReturnCase>& info) { return std::string(info.param.name); });

// The Menu soft key's menu, from the keys a keyboard user tries.
struct MenuKeyCase {
    const char* name;
    bool onSoftKey; // the key is typed on the soft key, else in the list
    std::vector<Qt::Key> keys;
    bool clearSelection;
    bool opens;
};

class MenuKeys : public DesktopShell, public ::testing::WithParamInterface<MenuKeyCase> {};

TEST_P(MenuKeys, OpenTheMenuOfTheSoftKey)
{
    const MenuKeyCase& c = GetParam();
    auto* bar = m_app->mainFrame()->findChild<platform::CommandBar*>();
    ASSERT_TRUE(bar && bar->button(1));
    if (c.clearSelection)
        list()->clearSelection();
    QWidget* target = c.onSoftKey ? static_cast<QWidget*>(bar->button(1)) : list();
    target->setFocus();
    if (c.keys == std::vector<Qt::Key>{Qt::Key_Menu}) {
        // What Qt's window makes of the Menu key: a keyboard context menu event at the focus.
        const QPoint middle(target->width() / 2, target->height() / 2);
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, middle, target->mapToGlobal(middle));
        QApplication::sendEvent(target, &menuKey);
    }
    // Each key down, then all up in reverse: Alt alone, or Alt held while another key is typed.
    Qt::KeyboardModifiers held;
    for (const Qt::Key key : c.keys) {
        if (key == Qt::Key_Menu)
            break;
        if (key == Qt::Key_Alt)
            held |= Qt::AltModifier;
        QTest::keyPress(QApplication::focusWidget(), key, held);
    }
    for (auto key = c.keys.rbegin(); key != c.keys.rend() && *key != Qt::Key_Menu; ++key) {
        if (*key == Qt::Key_Alt)
            held &= ~Qt::AltModifier;
        if (QWidget* focus = QApplication::focusWidget())
            QTest::keyRelease(focus, *key, held);
    }
    QMenu* menu = bar->popup(1);
    const bool open = menu && menu->isVisible();
    EXPECT_EQ(open, c.opens);
    if (menu)
        menu->hide();
    EXPECT_TRUE(dialogsRun().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuKeys,
    ::testing::Values(MenuKeyCase{"SpaceOnTheSoftKey", true, {Qt::Key_Space}, false, true},
                      MenuKeyCase{"EnterOnTheSoftKey", true, {Qt::Key_Return}, false, true},
                      MenuKeyCase{"KeypadEnterOnTheSoftKey", true, {Qt::Key_Enter}, false, true},
                      MenuKeyCase{"F10InTheList", false, {Qt::Key_F10}, false, true},
                      MenuKeyCase{"AltAloneInTheList", false, {Qt::Key_Alt}, false, true},
                      MenuKeyCase{
                          "AltWithALetterIsNotTheMenu", false, {Qt::Key_Alt, Qt::Key_X}, false, false},
                      MenuKeyCase{"MenuKeyWithNothingSelected", false, {Qt::Key_Menu}, true, true}),
    [](const ::testing::TestParamInfo<MenuKeyCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// The four views are radio choices: choosing one unchecks the others, in the menu and in the view.
TEST_F(DesktopShell, TheViewsAreRadioChoicesAndSmallIconsAndListLookDifferent)
{
    platform::CommandBar& bar = *m_app->mainFrame()->commandBar();
    const int views[] = {cmd::LargeIcon, cmd::SmallIcon, cmd::List, cmd::DetailedList};
    for (int chosen : views) {
        ASSERT_TRUE(choose(chosen));
        for (int command : views) {
            QAction* action = bar.commandAction(command);
            ASSERT_NE(action, nullptr);
            ASSERT_NE(action->actionGroup(), nullptr) << command;
            EXPECT_TRUE(action->actionGroup()->isExclusive());
            EXPECT_EQ(action->isChecked(), command == chosen)
                << "chose " << chosen << ", looked at " << command;
        }
    }
    // Side by side as far as the width goes, against one column of shaded rows.
    m_app->mainFrame()->resize(700, 400);
    QApplication::processEvents();
    const auto looks = [this](int command) {
        EXPECT_TRUE(choose(command));
        QApplication::processEvents();
        const auto* list = qobject_cast<QListView*>(view().currentView());
        EXPECT_NE(list, nullptr);
        const QRect first = view().itemRect(0);
        const QRect second = view().itemRect(1);
        return std::tuple{first.top() == second.top(), list && list->alternatingRowColors()};
    };
    EXPECT_EQ(looks(cmd::SmallIcon), std::tuple(true, false));
    EXPECT_EQ(looks(cmd::List), std::tuple(false, true));
}

} // namespace
