#include "platform/ui/GridCtrl.h"

#include "tests/common/TestSupport.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using platform::CGridCell;
using platform::CGridCellCombo;
using platform::CGridCtrl;

namespace {

// A 3 x 2 grid with one fixed row and column, a combo cell at (2, 1) and a read-only cell at (1, 1).
class GridCtrlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        grid.resize(220, 150);
        grid.SetColumnCount(2);
        grid.SetFixedColumnCount(1);
        grid.SetRowCount(3);
        grid.SetFixedRowCount(1);
        grid.SetItemText(1, 1, QStringLiteral("fixed name"));
        grid.SetItemReadOnly(1, 1, true);
        ASSERT_TRUE(grid.SetCellType(2, 1, &CGridCellCombo::classCGridCellCombo));
        auto* combo = dynamic_cast<CGridCellCombo*>(grid.GetCell(2, 1));
        ASSERT_TRUE(combo);
        combo->SetOptions({QStringLiteral("No"), QStringLiteral("Yes")});
        grid.SetItemText(2, 1, QStringLiteral("No"));
        grid.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    }

    template <class Editor> Editor* editor() const { return grid.viewport()->findChild<Editor*>(); }

    CGridCtrl grid;
};

TEST_F(GridCtrlTest, FixedAndReadOnlyCellsOpenNoEditor)
{
    EXPECT_TRUE(grid.IsCellFixed(0, 1));
    EXPECT_TRUE(grid.IsCellFixed(2, 0));
    EXPECT_FALSE(grid.IsCellFixed(2, 1));
    EXPECT_FALSE(grid.EditCell(0, 0));
    EXPECT_FALSE(grid.EditCell(1, 0));
    EXPECT_FALSE(grid.EditCell(1, 1));
    EXPECT_FALSE(editor<QLineEdit>());
    // A double-click on the read-only cell does not open one either.
    const QRect cell = grid.visualRect(grid.model()->index(1, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_FALSE(editor<QLineEdit>());
    EXPECT_EQ(grid.GetItemText(1, 1), QStringLiteral("fixed name"));
}

TEST_F(GridCtrlTest, AChangedCellTypeKeepsTheText)
{
    grid.SetItemText(1, 1, QStringLiteral("kept"));
    ASSERT_TRUE(grid.SetCellType(1, 1, &CGridCellCombo::classCGridCellCombo));
    EXPECT_TRUE(dynamic_cast<CGridCellCombo*>(grid.GetCell(1, 1)));
    EXPECT_EQ(grid.GetItemText(1, 1), QStringLiteral("kept"));
    EXPECT_FALSE(grid.IsCellEditable(1, 1)); // still read-only
    // Only cell classes can become cells.
    EXPECT_FALSE(grid.SetCellType(1, 1, &platform::CObject::classCObject));
    EXPECT_FALSE(grid.SetCellType(7, 1, &CGridCell::classCGridCell));
}

TEST_F(GridCtrlTest, TypingIntoATextCellEndsWithTheNotification)
{
    grid.SetItemReadOnly(1, 1, false);
    QSignalSpy ends(&grid, &CGridCtrl::endEdit);
    ASSERT_TRUE(grid.EditCell(1, 1));
    auto* edit = editor<QLineEdit>();
    ASSERT_TRUE(edit);
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("typed"));
    QTest::keyClick(edit, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits from the event loop
    ASSERT_EQ(ends.count(), 1);
    EXPECT_EQ(ends.front().at(0).toInt(), 1);
    EXPECT_EQ(ends.front().at(1).toInt(), 1);
    EXPECT_EQ(grid.GetItemText(1, 1), QStringLiteral("typed"));
}

TEST_F(GridCtrlTest, PickingAnOptionEndsTheEditAtOnce)
{
    QSignalSpy ends(&grid, &CGridCtrl::endEdit);
    ASSERT_TRUE(grid.EditCell(2, 1));
    auto* combo = editor<QComboBox>();
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("No"));
    QTest::keyClick(combo, Qt::Key_Down); // the user's pick of the next option
    QApplication::processEvents();
    EXPECT_EQ(ends.count(), 1);
    EXPECT_EQ(grid.GetItemText(2, 1), QStringLiteral("Yes"));
}

TEST_F(GridCtrlTest, TextTypedIntoAComboCellIsKept)
{
    ASSERT_TRUE(grid.EditCell(2, 1));
    auto* combo = editor<QComboBox>();
    ASSERT_TRUE(combo && combo->lineEdit());
    combo->lineEdit()->selectAll();
    QTest::keyClicks(combo->lineEdit(), QStringLiteral("no"));
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(grid.GetItemText(2, 1), QStringLiteral("no"));
}

TEST_F(GridCtrlTest, TheNotificationReachesADialogRow)
{
    int calls = 0;
    QObject context;
    EXPECT_FALSE(grid.connectNotification(platform::Notify::Clicked, &context, [] {}));
    EXPECT_TRUE(grid.connectNotification(platform::Notify::EndEdit, &context, [&calls] { ++calls; }));
    ASSERT_TRUE(grid.EditCell(2, 1));
    QTest::keyClick(editor<QComboBox>()->lineEdit(), Qt::Key_Escape);
    EXPECT_EQ(calls, 1); // an edit ended, even without a change
}

TEST_F(GridCtrlTest, ColumnsExpandToTheWidthAndNeverShrink)
{
    grid.setColumnWidth(0, 50);
    grid.setColumnWidth(1, 40);
    grid.ExpandColumnsToFit();
    EXPECT_EQ(grid.columnWidth(0), 50);
    EXPECT_EQ(grid.columnWidth(0) + grid.columnWidth(1), grid.viewport()->width());
    grid.setColumnWidth(1, 900);
    grid.ExpandColumnsToFit();
    EXPECT_EQ(grid.columnWidth(1), 900);
}

TEST_F(GridCtrlTest, TheDialogClassIsRegistered)
{
    EXPECT_TRUE(platform::isControlClassRegistered(QStringLiteral("MFCGridCtrl")));
}

} // namespace
