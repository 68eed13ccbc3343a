// Dialogs from templates: widgets at their places, labels kept as data, names, tab order, message
// maps and the modal runner.
#include "platform/ui/Dialog.h"
#include "platform/ui/CommandBar.h"
#include "tests/common/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int kGo = 100;

DialogTemplate sampleTemplate()
{
    return {900,
            QStringLiteral("Sample"),
            156,
            177,
            8,
            QStringLiteral("MS Shell Dlg"),
            {
                Label(1, QStringLiteral("Weight:"), 10, 10, 40, 10, ControlStyle::Right),
                EditBox(2, 55, 10, 40, 12),
                ComboBox(3, 100, 10, 30, 60),
                Label(kNoId, QStringLiteral("-"), 10, 30, 100, 8),
                TextField(4, QString(), 55, 40, 40, 14, ControlStyle::Center | ControlStyle::Border),
                PushButton(5, QStringLiteral("Go"), 10, 60, 40, 14),
                CheckBox(6, QStringLiteral("&Fast"), 60, 60, 40, 14),
                EditBox(7, 55, 80, 40, 12, ControlStyle::Hidden),
            }};
}

class SampleDialog : public Dialog {
public:
    explicit SampleDialog(const DialogTemplate& t = sampleTemplate())
        : Dialog(t)
    {
    }
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(nullptr, {
                                                 onCommand(kGo, &SampleDialog::onGo),
                                                 onCommand(5, &SampleDialog::onButton),
                                                 onNotify(Notify::SelChange, 3, &SampleDialog::onPick),
                                                 onNotify(Notify::Clicked, 6, &SampleDialog::onCheck),
                                                 onNotify(Notify::SetFocus, 2, &SampleDialog::onFocus),
                                             });
        return &map;
    }
    int go = 0, button = 0, picks = 0, checks = 0, focus = 0, inits = 0;

protected:
    bool OnInitDialog() override
    {
        ++inits;
        item<QComboBox>(3)->addItems({QStringLiteral("kg"), QStringLiteral("lb")});
        return true;
    }

private:
    void onGo() { ++go; }
    void onButton() { ++button; }
    void onPick() { ++picks; }
    void onCheck() { ++checks; }
    void onFocus() { ++focus; }
};

class DerivedDialog : public SampleDialog {
public:
    const MessageMap* GetMessageMap() const override
    {
        static const MessageMap map(SampleDialog::GetMessageMap(), {onCommand(kGo, &DerivedDialog::onOwnGo)});
        return &map;
    }
    int ownGo = 0;

private:
    void onOwnGo() { ++ownGo; }
};

} // namespace

TEST(DialogUnits, OneAndAHalfPixelsPerUnitEdgesRoundedAwayFromZero)
{
    EXPECT_EQ(dialogUnitsToPixels(QRect(0, 0, 160, 178)), QRect(0, 0, 240, 267));
    EXPECT_EQ(dialogUnitsToPixels(QRect(57, 22, 39, 12)), QRect(86, 33, 58, 18));
    // Neighbours stay neighbours: the right edge of one is the left edge of the next.
    EXPECT_EQ(dialogUnitsToPixels(QRect(15, 25, 38, 13)).right() + 1,
              dialogUnitsToPixels(QRect(53, 25, 4, 13)).left());
}

TEST(Dialog, CreatesOneWidgetPerControlAndKeepsLabelsAsData)
{
    SampleDialog d;
    EXPECT_EQ(d.item(2), nullptr) << "no widgets before the dialog is created";
    d.create();
    d.create(); // once only
    EXPECT_EQ(d.inits, 1);

    EXPECT_EQ(d.item(1), nullptr) << "a label is never a widget";
    EXPECT_EQ(d.itemText(1), QStringLiteral("Weight:"));
    ASSERT_NE(d.item<QLineEdit>(2), nullptr);
    EXPECT_EQ(d.item(2)->geometry(), dialogUnitsToPixels(QRect(55, 10, 40, 12)));
    auto* combo = d.item<QComboBox>(3);
    ASSERT_NE(combo, nullptr);
    EXPECT_TRUE(combo->isEditable());
    EXPECT_EQ(combo->geometry().height(), 18) << "a combo box is as tall as its closed field, not its list";
    EXPECT_NE(d.item<QLabel>(4), nullptr);
    EXPECT_NE(d.item<QPushButton>(5), nullptr);
    EXPECT_TRUE(d.item(7)->isHidden());
    EXPECT_FALSE(d.item(2)->isHidden());
    EXPECT_EQ(d.controls().size(), 8u);
    EXPECT_EQ(d.clientArea()->size(), QSize(240, 268));

    d.setItemText(1, QStringLiteral("Mass:"));
    EXPECT_EQ(d.itemText(1), QStringLiteral("Mass:"));
}

TEST(Dialog, NamesControlsByIdAndByTheirLabel)
{
    SampleDialog d;
    d.create();
    EXPECT_EQ(d.item(2)->objectName(), QStringLiteral("edit_2"));
    EXPECT_EQ(d.item(3)->objectName(), QStringLiteral("combo_3"));
    EXPECT_EQ(d.item(2)->accessibleName(), QStringLiteral("Weight"));
    EXPECT_EQ(d.item(3)->accessibleName(), QStringLiteral("Weight unit")) << "an edit box stands between";
    EXPECT_EQ(d.item(5)->accessibleName(), QStringLiteral("Go"));
    EXPECT_EQ(d.item(6)->accessibleName(), QStringLiteral("Fast"));
}

// The next widget that Tab moves to.
QWidget* nextTabStop(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if ((next->focusPolicy() & Qt::TabFocus) && !next->focusProxy() && !next->isHidden())
            return next;
    return nullptr;
}

TEST(Dialog, TabOrderIsResourceOrder)
{
    SampleDialog d;
    d.create();
    EXPECT_EQ(nextTabStop(d.item(2)), d.item(3));
    EXPECT_EQ(nextTabStop(d.item(3)), d.item(5));
    EXPECT_EQ(nextTabStop(d.item(5)), d.item(6));
    EXPECT_EQ(nextTabStop(d.item(6)), d.item(2)) << "the hidden edit box is skipped";
}

TEST(Dialog, FirstControlThatTakesTheFocusGetsItWhenShown)
{
    SampleDialog d;
    d.create();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QApplication::setActiveWindow(&d);
    ASSERT_TRUE(testsupport::waitFor([&] { return d.item(2)->hasFocus(); }));
    EXPECT_GE(d.focus, 1);
}

TEST(MessageMap, RoutesCommandsAndTheNotificationsThatMeanTheSame)
{
    SampleDialog d;
    d.create();
    EXPECT_TRUE(d.sendCommand(kGo));
    EXPECT_EQ(d.go, 1);
    EXPECT_FALSE(d.sendCommand(4242));

    // A button's click is its id's command.
    d.item<QPushButton>(5)->click();
    EXPECT_EQ(d.button, 1);
    d.item<QCheckBox>(6)->click();
    EXPECT_EQ(d.checks, 1);

    // The program changing the selection is no pick; a user's pick is.
    auto* combo = d.item<QComboBox>(3);
    combo->setCurrentIndex(1);
    EXPECT_EQ(d.picks, 0);
    EXPECT_TRUE(d.pickListEntry(3, 0));
    EXPECT_EQ(d.picks, 1);
    EXPECT_FALSE(d.pickListEntry(3, 2));
    EXPECT_EQ(combo->currentIndex(), 0);
}

TEST(MessageMap, PickInTheDroppedListReachesTheHandler)
{
    SampleDialog d;
    d.create();
    d.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    auto* combo = d.item<QComboBox>(3);
    combo->showPopup();
    QAbstractItemView* view = combo->view();
    ASSERT_TRUE(testsupport::waitFor([&] { return view->isVisible(); }));
    const QRect entry = view->visualRect(view->model()->index(1, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, entry.center());
    ASSERT_TRUE(testsupport::waitFor([&] { return d.picks == 1; })) << ::testing::PrintToString(d.picks);
    EXPECT_EQ(combo->currentIndex(), 1);
}

TEST(MessageMap, DerivedRowsComeFirstAndBaseRowsStillAnswer)
{
    DerivedDialog d;
    d.create();
    d.sendCommand(kGo);
    EXPECT_EQ(d.ownGo, 1);
    EXPECT_EQ(d.go, 0);
    d.item<QCheckBox>(6)->click();
    EXPECT_EQ(d.checks, 1);
}

TEST(ModalRunner, DoModalCreatesTheDialogAndRunsItThroughTheRunner)
{
    SampleDialog d;
    int runs = 0;
    ScopedModalRunner runner([&](Dialog& running) {
        ++runs;
        EXPECT_EQ(&running, &d);
        return runSteps(running, [](Dialog& dlg) {
            EXPECT_TRUE(dlg.isCreated());
            dlg.PostCloseRequest(); // closes once posted events arrive
        });
    });
    EXPECT_EQ(d.DoModal(), Dialog::kResultCancel);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(d.hasEnded());
    EXPECT_EQ(d.inits, 1);
}

TEST(ModalRunner, StepsThatLeaveTheDialogOpenEndWithCancel)
{
    SampleDialog d;
    ScopedModalRunner runner([](Dialog& running) {
        return runSteps(
            running, [](Dialog& dlg) { dlg.sendCommand(kGo); }, false);
    });
    EXPECT_EQ(d.DoModal(), Dialog::kResultCancel);
    EXPECT_EQ(d.go, 1);
}

TEST(ModalRunner, OkEndsWithOk)
{
    SampleDialog d;
    ScopedModalRunner runner([](Dialog& running) {
        return runSteps(
            running, [](Dialog& dlg) { dlg.sendCommand(Dialog::kResultOk); }, false);
    });
    EXPECT_EQ(d.DoModal(), Dialog::kResultOk);
}

TEST(CustomControls, RegisteredClassesAreMadeByTheirFactory)
{
    const QString name = QStringLiteral("TestClockCtrl");
    ASSERT_TRUE(registerControlClass(name, [](const ControlTemplate&, QWidget* parent) {
        auto* w = new QLabel(QStringLiteral("clock"), parent);
        return w;
    }));
    EXPECT_FALSE(registerControlClass(name, nullptr)) << "a class is registered once";
    DialogTemplate t = sampleTemplate();
    t.controls.push_back(CustomControl(8, name, QString(), 0, 100, 50, 20));
    t.controls.push_back(CustomControl(9, QStringLiteral("NoSuchCtrl"), QString(), 0, 130, 50, 20));
    SampleDialog d(t);
    d.create();
    ASSERT_NE(d.item<QLabel>(8), nullptr);
    EXPECT_EQ(d.item<QLabel>(8)->text(), QStringLiteral("clock"));
    EXPECT_NE(d.item(9), nullptr) << "an unknown class still takes its place";
}

TEST(CustomControls, BoundObjectsTakeTheirControlsPlace)
{
    SampleDialog d;
    auto* mine = new QLineEdit;
    d.bindControl(2, mine);
    d.create();
    EXPECT_EQ(d.item(2), mine);
    EXPECT_EQ(mine->parentWidget(), d.clientArea());
    EXPECT_EQ(mine->geometry(), dialogUnitsToPixels(QRect(55, 10, 40, 12)));
}

TEST(DialogCommandBar, SitsUnderTheClientAreaAndSendsItsCommands)
{
    MenuTemplate menu{1,
                      {MenuCommand(QStringLiteral("Go"), kGo),
                       MenuPopup(QStringLiteral("More"), {MenuCommand(QStringLiteral("Button"), 5)})}};
    SampleDialog d;
    auto* bar = new CommandBar;
    bar->loadMenu(menu);
    d.setCommandBar(bar);
    d.create();
    EXPECT_EQ(d.size(), QSize(240, 268 + CommandBar::kHeight));
    EXPECT_EQ(d.clientArea()->geometry(), QRect(0, 0, 240, 268));
    EXPECT_TRUE(bar->choose(kGo));
    EXPECT_EQ(d.go, 1);
    EXPECT_TRUE(bar->choose(5));
    EXPECT_EQ(d.button, 1);
}
