// The number pad: key geometry, hit testing, what each key types, and taps reported as
// double-clicks.
#include "forms/CNumberPad.h"
#include "platform/ui/Dialog.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A pad of a given size typing into an edit box, in a window of its own.
class PadFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_window.resize(200, 200);
        m_edit = new QLineEdit(&m_window);
        m_edit->setGeometry(0, 0, 200, 20);
        m_pad = new CNumberPad(&m_window);
        m_pad->setGeometry(0, 40, 100, 80);
        m_pad->SetTarget(m_edit);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QPoint centreOf(int key) const { return m_pad->KeyRects()[std::size_t(key)].toRect().center(); }
    void tap(int key) { QTest::mouseClick(m_pad, Qt::LeftButton, {}, centreOf(key)); }

    QWidget m_window;
    QLineEdit* m_edit = nullptr;
    CNumberPad* m_pad = nullptr;
};

struct HitRow {
    const char* name;
    int x;
    int y;
    int key; // -1: a gap
};

class PadHit : public PadFixture, public ::testing::WithParamInterface<HitRow> {};

} // namespace

TEST_F(PadFixture, CellsOfAHundredByEightyPad)
{
    const auto& rects = m_pad->KeyRects();
    const int columns[3][2] = {{0, 33}, {34, 67}, {68, 101}};
    const int rows[4][2] = {{0, 20}, {20, 40}, {40, 60}, {60, 80}};
    for (int key = 0; key < CNumberPad::kKeyCount; ++key) {
        const CNumberPad::KeyRect& r = rects[std::size_t(key)];
        EXPECT_EQ(r.left, columns[key % 3][0]) << key;
        EXPECT_EQ(r.right, columns[key % 3][1]) << key;
        EXPECT_EQ(r.top, rows[key / 3][0]) << key;
        EXPECT_EQ(r.bottom, rows[key / 3][1]) << key;
    }
}

TEST_P(PadHit, TapTypesTheKeyUnderIt)
{
    const HitRow& row = GetParam();
    EXPECT_EQ(m_pad->keyAt(QPoint(row.x, row.y)), row.key);
    QTest::mouseClick(m_pad, Qt::LeftButton, {}, QPoint(row.x, row.y));
    EXPECT_EQ(m_edit->text(), row.key < 0 ? QString() : QString(QChar::fromLatin1(m_pad->KeyChar(row.key))));
}

INSTANTIATE_TEST_SUITE_P(
    Points, PadHit,
    ::testing::Values(HitRow{"LeftEdgeOfFive", 34, 30, 4}, HitRow{"InsideFour", 32, 30, 3},
                      HitRow{"GapBetweenFourAndFive", 33, 30, -1}, HitRow{"NearTopLeftOfOne", 1, 1, 0},
                      HitRow{"BottomRowZero", 50, 79, 10}, HitRow{"RowBoundaryBelongsBelow", 50, 20, 4}),
    [](const ::testing::TestParamInfo<HitRow>& info) { return std::string(info.param.name); });

TEST_F(PadFixture, KeysTypeDigitsPointAndBackspace)
{
    for (int key : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10})
        tap(key);
    EXPECT_EQ(m_edit->text(), QStringLiteral("1234567890"));
    m_edit->clear();
    tap(9);
    tap(9);
    EXPECT_EQ(m_edit->text(), QStringLiteral("..")) << "the pad does not check what it types";
    m_edit->setText(QStringLiteral("123"));
    m_edit->setCursorPosition(2);
    tap(11);
    EXPECT_EQ(m_edit->text(), QStringLiteral("13")) << "B deletes the character before the caret";
    m_edit->selectAll();
    tap(4);
    EXPECT_EQ(m_edit->text(), QStringLiteral("5")) << "a key replaces the selection";
}

TEST_F(PadFixture, QuickSecondTapReportedAsDoubleClickTypesToo)
{
    // Through the window, so that the platform itself turns the second tap into a double-click.
    const QPoint at = m_pad->mapTo(&m_window, centreOf(6));
    QTest::mouseDClick(m_window.windowHandle(), Qt::LeftButton, {}, at);
    EXPECT_EQ(m_edit->text(), QStringLiteral("77"));
}

TEST_F(PadFixture, WithoutATargetTapsDoNothing)
{
    CNumberPad pad;
    pad.resize(100, 80);
    QTest::mouseClick(&pad, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(pad.Target(), nullptr);
    EXPECT_TRUE(m_edit->text().isEmpty());
}

TEST_F(PadFixture, TapsLeaveTheFocusWhereItWas)
{
    QApplication::setActiveWindow(&m_window);
    m_edit->setFocus();
    ASSERT_TRUE(testsupport::waitFor([&] { return m_edit->hasFocus(); }));
    tap(0);
    EXPECT_TRUE(m_edit->hasFocus());
    EXPECT_EQ(m_edit->text(), QStringLiteral("1"));
}

TEST(PadClass, RegistersItsWindowClassAndLoadsItsKeyPicture)
{
    CNumberPad pad;
    EXPECT_TRUE(platform::isControlClassRegistered(CNumberPad::kWindowClass));
    EXPECT_EQ(CNumberPad::kWindowClass, QStringLiteral("MFCNumberPadCtrl"));
    EXPECT_EQ(pad.KeyFace().size(), QSize(128, 128));
    EXPECT_STREQ(pad.GetRuntimeClass()->className, "CNumberPad");
}
