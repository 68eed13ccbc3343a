// The menu bar from a menu template: two soft buttons, a popup on the right one, items by id.
#include "platform/ui/CommandBar.h"
#include "tests/common/TestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace platform;

namespace {
MenuTemplate formMenu()
{
    return {
        147,
        {MenuCommand(QStringLiteral("Calculate"), 32798),
         MenuPopup(QStringLiteral("Options"), {MenuCommand(QStringLiteral("Exit"), 32797), MenuSeparator(),
                                               MenuCommand(QStringLiteral("Reset"), 32796)})}};
}
} // namespace

TEST(CommandBar, LeftButtonChoosesItsCommandRightButtonHoldsThePopup)
{
    CommandBar bar;
    bar.loadMenu(formMenu());
    QSignalSpy chosen(&bar, &CommandBar::commandChosen);
    ASSERT_NE(bar.button(0), nullptr);
    ASSERT_NE(bar.button(1), nullptr);
    EXPECT_EQ(bar.button(0)->text(), QStringLiteral("Calculate"));
    EXPECT_EQ(bar.button(1)->text(), QStringLiteral("Options"));
    EXPECT_EQ(bar.popup(0), nullptr);
    ASSERT_NE(bar.popup(1), nullptr);

    bar.button(0)->click();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 32798);

    QStringList texts;
    for (QAction* a : bar.popup(1)->actions())
        texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
    EXPECT_EQ(texts, (QStringList{QStringLiteral("Exit"), QStringLiteral("|"), QStringLiteral("Reset")}));
    bar.popup(1)->actions().last()->trigger();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.takeFirst().at(0).toInt(), 32796);
}

TEST(CommandBar, CommandsAreAddressedById)
{
    CommandBar bar;
    bar.loadMenu(formMenu());
    EXPECT_FALSE(bar.choose(12345));
    bar.setChecked(32797, true);
    EXPECT_TRUE(bar.isChecked(32797));
    EXPECT_TRUE(bar.commandAction(32797)->isChecked());
    bar.setChecked(32797, false);
    EXPECT_FALSE(bar.isChecked(32797));
    bar.setCommandEnabled(32796, false);
    EXPECT_FALSE(bar.choose(32796)) << "a disabled command cannot be chosen";
    EXPECT_TRUE(bar.choose(32797));
}

TEST(PopupMenu, RunnerAnswersInsteadOfTheMenu)
{
    const MenuItem popup =
        MenuPopup(QStringLiteral("Properties"), {MenuCommand(QStringLiteral("Open"), 32815)});
    QString seen;
    const PopupMenuRunner previous = setPopupMenuRunner([&](const MenuItem& p, const QPoint&) {
        seen = p.text;
        return p.items.front().command;
    });
    EXPECT_EQ(trackPopupMenu(popup, QPoint(10, 10)), 32815);
    EXPECT_EQ(seen, QStringLiteral("Properties"));
    setPopupMenuRunner(previous);
}

TEST(MenuTemplate, FindsCommandsInsidePopups)
{
    const MenuTemplate menu = formMenu();
    ASSERT_NE(menu.findCommand(32796), nullptr);
    EXPECT_EQ(menu.findCommand(32796)->text, QStringLiteral("Reset"));
    EXPECT_EQ(menu.findCommand(1), nullptr);
}
