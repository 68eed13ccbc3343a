// Every list of every form is a pick list: it shows one of its entries, and the keyboard picks
// entries through the same handler as a tap.
#include "calculators/BMIDlg.h"
#include "calculators/CCockCroftDlg.h"
#include "calculators/CPlasmaOsmolarGap.h"
#include "forms/ScoreForm.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/FrameFixture.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <algorithm>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

// The 23 calculators and the newer ones in the spare slots.
constexpr int kFormCount = kCalculatorRows;

class EveryForm : public FrameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(EveryForm, ListsShowOnlyTheirEntries)
{
    auto form = open(GetParam());
    ASSERT_NE(form, nullptr);
    for (const platform::Dialog::Control& control : form->controls()) {
        const auto* combo = qobject_cast<const QComboBox*>(control.widget.data());
        if (!combo)
            continue;
        const int id = control.tpl->id;
        EXPECT_FALSE(combo->isEditable()) << "list " << id << " has a text part";
        EXPECT_EQ(combo->lineEdit(), nullptr) << "list " << id;
        ASSERT_GT(combo->count(), 0) << "list " << id;
        // Sex lists open with nothing picked, so that nobody is a man by default; a unit list always
        // shows its unit, and every other list an entry.
        // A score's graded lists open unpicked too: none of their entries is a safe default.
        const bool scoreForm = qobject_cast<ScoreForm*>(form.get()) != nullptr;
        const bool sexList = std::any_of(form->choices().begin(), form->choices().end(),
                                         [id, scoreForm](const CalculatorForm::ChoiceSpec& c) {
                                             return c.control == id && (scoreForm || c.opensUnpicked ||
                                                                        c.label == QLatin1String("Sex"));
                                         });
        if (sexList) {
            EXPECT_EQ(combo->currentIndex(), -1) << "list " << id;
            EXPECT_TRUE(combo->currentText().isEmpty()) << "list " << id;
            continue;
        }
        EXPECT_GE(combo->currentIndex(), 0) << "list " << id << " shows no entry";
        EXPECT_EQ(combo->currentText(), combo->itemText(combo->currentIndex())) << "list " << id;
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryForm, ::testing::Range(0, kFormCount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Catalogue" + std::to_string(info.param);
                         });

constexpr int kWeightUnit = 1011;

// Keys a user presses on a focused list, and the unit the weight record holds after each.
struct KeyRow {
    const char* name;
    std::vector<int> keys;
    int unit;
};

class KeyPicks : public FrameFixture, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyPicks, KeysPickEntriesAndTheRecordFollows)
{
    auto form = open(0);
    showActive(*form);
    auto* list = form->item<QComboBox>(kWeightUnit);
    list->setFocus();
    ASSERT_TRUE(testsupport::waitFor([&] { return list->hasFocus(); }));
    for (const int key : GetParam().keys)
        QTest::keyClick(list, Qt::Key(key));
    EXPECT_EQ(dynamic_cast<BMIDlg&>(*form).weight.selectedUnit, GetParam().unit);
    EXPECT_EQ(list->currentIndex(), GetParam().unit);
    EXPECT_FALSE(list->view()->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPicks,
                         ::testing::Values(KeyRow{"Down", {Qt::Key_Down}, 1},
                                           KeyRow{"DownUp", {Qt::Key_Down, Qt::Key_Up}, 0},
                                           KeyRow{"FirstLetter", {Qt::Key_L}, 1},
                                           KeyRow{"FirstLetterAfterArrow", {Qt::Key_Down, Qt::Key_K}, 0},
                                           KeyRow{"DigitsTypeNothing", {Qt::Key_3, Qt::Key_0}, 0}),
                         [](const ::testing::TestParamInfo<KeyRow>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(FrameFixture, F4AltDownAndAClickOnTheTextOpenTheList)
{
    auto form = open(0);
    showActive(*form);
    auto* list = form->item<QComboBox>(kWeightUnit);
    list->setFocus();
    ASSERT_TRUE(testsupport::waitFor([&] { return list->hasFocus(); }));

    QTest::keyClick(list, Qt::Key_F4);
    ASSERT_TRUE(testsupport::waitFor([&] { return list->view()->isVisible(); }));
    list->hidePopup();
    ASSERT_TRUE(testsupport::waitFor([&] { return !list->view()->isVisible(); }));

    QTest::keyClick(list, Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(testsupport::waitFor([&] { return list->view()->isVisible(); }));
    list->hidePopup();

    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(4, list->height() / 2));
    ASSERT_TRUE(testsupport::waitFor([&] { return list->view()->isVisible(); }));
    list->hidePopup();
}

// A list the form handles itself (the nitrogen choice refills the unit list) gets keyboard picks
// through its handler too.
TEST_F(FrameFixture, KeyboardPickRunsTheFormsOwnHandler)
{
    auto form = open(16, {0, 0, 1});
    showActive(*form);
    auto* choice = form->item<QComboBox>(1092);
    auto* units = form->item<QComboBox>(1094);
    ASSERT_EQ(choice->currentText(), QStringLiteral("BUN"));
    ASSERT_EQ(units->count(), 2);
    choice->setFocus();
    ASSERT_TRUE(testsupport::waitFor([&] { return choice->hasFocus(); }));
    QTest::keyClick(choice, Qt::Key_Down);
    EXPECT_EQ(choice->currentText(), QStringLiteral("Urea"));
    EXPECT_EQ(units->count(), 3) << "refilled with the urea units";
    EXPECT_EQ(dynamic_cast<CPlasmaOsmolarGap&>(*form).bunChosen, 0);
}

// The first letters of a unit, typed quickly, pick the same unit whatever the list showed before.
struct TypedRow {
    const char* name;
    const char* typed;
    int unit; // of umol/l, mmol/l, mg/dl, mg/l
};

class TypedPicks : public FrameFixture, public ::testing::WithParamInterface<TypedRow> {};

TEST_P(TypedPicks, TheSameLettersPickTheSameUnitFromAnyStart)
{
    constexpr int kCreatinineUnit = 1041;
    for (int start = 0; start < 4; ++start) {
        auto form = open(2, {0, start});
        showActive(*form);
        auto* list = form->item<QComboBox>(kCreatinineUnit);
        ASSERT_EQ(list->count(), 4);
        ASSERT_EQ(list->currentIndex(), start);
        list->setFocus();
        ASSERT_TRUE(testsupport::waitFor([&] { return list->hasFocus(); }));
        QTest::keyClicks(list, QString::fromLatin1(GetParam().typed));
        EXPECT_EQ(list->currentIndex(), GetParam().unit) << "from " << start;
        EXPECT_EQ(dynamic_cast<CCockCroftDlg&>(*form).creatinine.selectedUnit, GetParam().unit)
            << "from " << start << ": the pick reaches the record";
    }
}

INSTANTIATE_TEST_SUITE_P(Letters, TypedPicks,
                         ::testing::Values(TypedRow{"m", "m", 1}, TypedRow{"mg", "mg", 2},
                                           TypedRow{"mgl", "mg/l", 3}, TypedRow{"MG", "MG/L", 3},
                                           TypedRow{"u", "u", 0}, TypedRow{"mmol", "mmol", 1}),
                         [](const ::testing::TestParamInfo<TypedRow>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
