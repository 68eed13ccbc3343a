// The body size forms end to end through their widgets: the worked values, what Reset clears,
// what stays on screen when nothing can be computed, and the lists each form fills.
#include "calculators/BSADlg.h"
#include "calculators/CIdealBodyWeight.h"
#include "tests/forms/BodySizeCases.h"
#include "tests/forms/FrameFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

class BodySizeForms : public FrameFixture, public ::testing::WithParamInterface<bodysize::Case> {};

// Types into a box key by key, as the user does.
void type(CalculatorForm& form, int id, const QString& text)
{
    auto* edit = form.item<QLineEdit>(id);
    ASSERT_NE(edit, nullptr) << id;
    edit->clear();
    QTest::keyClicks(edit, text);
}

void run(CalculatorForm& form, const QStringList& steps)
{
    for (const QString& step : steps) {
        if (step == QLatin1String("calculate")) {
            ASSERT_TRUE(form.sendCommand(cmd::Calculate));
            continue;
        }
        const int id = step.section(QLatin1Char('='), 0, 0).toInt();
        const QString value = step.section(QLatin1Char('='), 1);
        if (value.startsWith(QLatin1Char('#')))
            ASSERT_TRUE(form.pickListEntry(id, value.mid(1).toInt())) << step.toStdString();
        else
            type(form, id, value);
    }
}

} // namespace

TEST_P(BodySizeForms, WorkedValues)
{
    const bodysize::Case& c = GetParam();
    auto form = open(c.form);
    ASSERT_NE(form, nullptr);
    run(*form, bodysize::steps(c));
    EXPECT_EQ(form->itemText(bodysize::resultItem(c.form)), QString::fromLatin1(bodysize::shownByForm(c)));
}

INSTANTIATE_TEST_SUITE_P(Cases, BodySizeForms, ::testing::ValuesIn(bodysize::kCases),
                         [](const ::testing::TestParamInfo<bodysize::Case>& info) {
                             return bodysize::caseName(info.param);
                         });

TEST_F(FrameFixture, BmiWithoutAHeightEmptiesThePreviousResultAndResetKeepsTheResultField)
{
    auto form = open(0);
    run(*form, {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    ASSERT_EQ(form->itemText(1110), QStringLiteral("22.9"));
    run(*form, {QStringLiteral("1012="), QStringLiteral("calculate")});
    EXPECT_EQ(form->itemText(1110), QString()) << "no 22.9 beside an empty height";
    run(*form, {QStringLiteral("1012=175"), QStringLiteral("calculate")});
    ASSERT_TRUE(form->sendCommand(cmd::Reset));
    EXPECT_TRUE(form->itemText(1010).isEmpty());
    EXPECT_TRUE(form->itemText(1012).isEmpty());
    EXPECT_EQ(form->itemText(1110), QStringLiteral("22.9"));
}

TEST_F(FrameFixture, BsaRemembersTheEquationEvenWhenNothingIsComputed)
{
    auto form = open(1);
    auto* equations = form->item<QComboBox>(1026);
    ASSERT_EQ(equations->count(), 3);
    EXPECT_EQ(equations->currentIndex(), 0);
    EXPECT_EQ(equations->currentText(), QStringLiteral("Dubois et al"));
    run(*form, {QStringLiteral("1026=#1"), QStringLiteral("1010=0"), QStringLiteral("1012=175"),
                QStringLiteral("calculate")});
    EXPECT_TRUE(form->itemText(1034).isEmpty());
    CalculatorForm::SavedChoices saved{};
    form->CopyBackSavedChoices(saved);
    EXPECT_EQ(saved[2], 1);

    auto again = open(1, saved);
    EXPECT_EQ(again->item<QComboBox>(1026)->currentIndex(), 1);
    EXPECT_EQ(again->item<QComboBox>(1026)->currentText(), QStringLiteral("Haycock et al"));
}

TEST_F(FrameFixture, BsaResetClearsTheResultToo)
{
    auto form = open(1);
    run(*form, {QStringLiteral("1010=70"), QStringLiteral("1012=175"), QStringLiteral("calculate")});
    ASSERT_EQ(form->itemText(1034), QStringLiteral("1.85"));
    form->sendCommand(cmd::Reset);
    for (int id : {1010, 1012, 1034})
        EXPECT_TRUE(form->itemText(id).isEmpty()) << id;
    EXPECT_EQ(form->item<QComboBox>(1026)->currentIndex(), 0) << "Reset leaves the lists alone";
}

TEST_F(FrameFixture, IdealBodyWeightListsAndReset)
{
    auto form = open(14, {1, 1});
    auto* gender = form->item<QComboBox>(1092);
    EXPECT_EQ(gender->count(), 2);
    EXPECT_EQ(gender->currentIndex(), -1) << "no sex is assumed";
    EXPECT_EQ(form->item<QComboBox>(1095)->currentText(), QStringLiteral("inchs"));
    EXPECT_EQ(form->item<QComboBox>(1094)->currentText(), QStringLiteral("lb"));
    EXPECT_EQ(form->numberPad()->Target(), nullptr)
        << "the gender list, not an edit box, has the focus first";

    run(*form, {QStringLiteral("1092=#0"), QStringLiteral("1089=70"), QStringLiteral("calculate")});
    EXPECT_EQ(form->itemText(1133), QStringLiteral("155 ")) << "70 inchs, male, in lb";
    form->sendCommand(cmd::Reset);
    EXPECT_TRUE(form->itemText(1089).isEmpty());
    EXPECT_TRUE(form->itemText(1133).isEmpty());
}
