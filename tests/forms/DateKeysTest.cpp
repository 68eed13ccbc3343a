// The age calculator's dates from the keyboard: Tab goes on to the next control, Left and Right step
// between the parts of a date, digits typed in the month pick it by number.
#include "calculators/CAgeCalculator.h"
#include "resources/RenalIds.h"
#include "tests/forms/FrameFixture.h"

#include <QDateTimeEdit>
#include <algorithm>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

namespace ctl = idc::CAgeCalculator;

struct DateKeys {
    const char* name;
    QDateTimeEdit::Section from; // the part that has the cursor first, in 1 March 2001
    std::vector<int> keys;
    int moves;   // parts the cursor went right (left when negative), within the date
    int month;   // the month shown after the keys
    bool leaves; // the focus went on to the next control
};

class AgeDateKeys : public FrameFixture, public ::testing::WithParamInterface<DateKeys> {};

TEST_P(AgeDateKeys, MoveAndPick)
{
    const DateKeys& c = GetParam();
    auto form = open(20);
    showActive(*form);
    EXPECT_TRUE(form->itemText(ctl::Result).isEmpty()) << "nothing shows before a calculation";
    auto* birth = form->item<QDateTimeEdit>(ctl::Birth);
    ASSERT_NE(birth, nullptr);
    birth->setDate(QDate(2001, 3, 1));
    birth->setFocus();
    ASSERT_TRUE(birth->hasFocus());
    birth->setCurrentSection(c.from);
    const int start = birth->currentSectionIndex();
    for (const int key : c.keys)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    EXPECT_EQ(!birth->hasFocus(), c.leaves);
    if (c.leaves)
        EXPECT_EQ(QApplication::focusWidget(), form->item(ctl::Current)) << "Tab goes on to the next date";
    else
        EXPECT_EQ(birth->currentSectionIndex(), std::clamp(start + c.moves, 0, birth->sectionCount() - 1));
    EXPECT_EQ(birth->date().month(), c.month);
}

constexpr auto kDay = QDateTimeEdit::DaySection;
constexpr auto kMonth = QDateTimeEdit::MonthSection;

INSTANTIATE_TEST_SUITE_P(
    Keys, AgeDateKeys,
    ::testing::Values(DateKeys{"TabLeaves", kDay, {Qt::Key_Tab}, 0, 3, true},
                      DateKeys{"TabLeavesTheMonthToo", kMonth, {Qt::Key_Tab}, 0, 3, true},
                      DateKeys{"RightGoesToTheNextPart", kDay, {Qt::Key_Right}, 1, 3, false},
                      DateKeys{
                          "RightRightLeft", kDay, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, 1, 3, false},
                      DateKeys{"LeftGoesBack", kMonth, {Qt::Key_Left}, -1, 3, false},
                      DateKeys{"MonthByNumber", kMonth, {Qt::Key_7}, 0, 7, false},
                      DateKeys{"MonthByTwoDigits", kMonth, {Qt::Key_1, Qt::Key_2}, 0, 12, false}),
    [](const ::testing::TestParamInfo<DateKeys>& info) { return std::string(info.param.name); });

} // namespace
