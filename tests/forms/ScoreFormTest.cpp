// The score form kind: a form laid out from a score's table, its live sum, its scrolling, its keys,
// names, working and copy record. A made-up test score stands for the real ones.
#include "forms/ScoreForm.h"
#include "calculators/FormDriver.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/FrameFixture.h"
#include "tests/formulas/TestScore.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

using frametest::FrameFixture;

namespace {

// Builds a fresh form from the test table for each test, so no answers carry over from one test to
// the next. The helpers address an item by its table row and read results as the text a field
// shows. An empty text means the form gives no sum, which differs from the text 0, a sum of
// answers that score nothing.
class ScoreFormTest : public FrameFixture {
protected:
    void SetUp() override
    {
        // GoogleTest calls only this override, so the base set-up has to be called by hand, and it
        // comes before the form is made.
        FrameFixture::SetUp();
        form = std::make_unique<ScoreForm>(testscore::definition());
        form->create();
    }

    // Rows count from 0 in table order, and the testscore constants are those row numbers, so a
    // reordered table needs its constants reordered too.
    int id(int row) const { return ScoreForm::itemControl(row); }
    QString sum() const { return form->itemText(form->sumField()); }
    // A click toggles the box: ticking the same row a second time clears it and takes its points
    // away again.
    void tick(int row) { form->item<QCheckBox>(id(row))->click(); }
    // Every item answered: age 60, male, alert and urea 5 mmol/l score nothing.
    void answerAll()
    {
        // The rows not set here need no answer, because an unticked check box counts as No with
        // +0. A failed ASSERT ends only this helper, not the test that called it.
        form->setItemText(id(testscore::Age), QStringLiteral("60"));
        ASSERT_TRUE(form->pickListEntry(id(testscore::Sex), 0));
        ASSERT_TRUE(form->pickListEntry(id(testscore::Alertness), 0));
        form->setItemText(id(testscore::Urea), QStringLiteral("5"));
    }
    // The table's second sum leaves the sex out, so it can show a value while the first sum is
    // still empty.
    QString withoutSex() const { return form->itemText(form->sumField(1)); }

    std::unique_ptr<ScoreForm> form;
};

TEST_F(ScoreFormTest, RowsFollowTheTableTopToBottom)
{
    const score::Definition& d = testscore::definition();
    // Starts above any valid top, so a first row at y = 0 passes. It is carried on into the loop
    // over the sums, which makes the first sum lie below the last row.
    int lastTop = -1;
    for (std::size_t k = 0; k < d.items.size(); ++k) {
        const platform::ControlTemplate* c = form->dialogTemplate().control(id(int(k)));
        ASSERT_NE(c, nullptr) << k;
        switch (d.items[k].kind) {
        case score::Item::Kind::Check:
            EXPECT_EQ(c->kind, platform::ControlKind::CheckBox);
            EXPECT_EQ(c->text, d.items[k].label);
            break;
        case score::Item::Kind::Pick:
            EXPECT_EQ(c->kind, platform::ControlKind::ComboBox);
            // The entries are counted in the live combo box; the position and kind checks around
            // it read the dialog template.
            EXPECT_EQ(form->item<QComboBox>(c->id)->count(), int(d.items[k].choices.size()));
            break;
        case score::Item::Kind::Number:
            EXPECT_EQ(c->kind, platform::ControlKind::Edit);
            break;
        }
        EXPECT_GT(c->y, lastTop) << "row " << k << " is not below the one before";
        EXPECT_LE(c->x + c->cx, 148) << "row " << k << " reaches under the scroll bar";
        lastTop = c->y;
    }
    EXPECT_EQ(form->dialogTemplate().caption, d.name);
    // The sizes must agree before the loop indexes results() and the table's sums with the same
    // number.
    ASSERT_EQ(form->results().size(), d.sums.size());
    for (std::size_t s = 0; s < d.sums.size(); ++s) {
        EXPECT_EQ(form->results()[s].label, d.sums[s].label);
        const platform::ControlTemplate* c = form->dialogTemplate().control(form->sumField(int(s)));
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->y, lastTop) << "sum " << s << " is not below the rows";
        lastTop = c->y;
    }
}

TEST_F(ScoreFormTest, SumShowsOnceEveryItemIsAnsweredAndFollowsEachChange)
{
    // Points build up step by step: Hypertension +1 and age 72 +1 make 2 without the sex, and the
    // female entry adds 1 for 3. Stroke then adds 2 for 5, and clearing Hypertension leaves 4.
    tick(testscore::Hypertension);
    EXPECT_EQ(sum(), QString()) << "the age, the sex and the alertness are not answered yet";
    form->setItemText(id(testscore::Age), QStringLiteral("72"));
    ASSERT_TRUE(form->pickListEntry(id(testscore::Alertness), 0));
    form->setItemText(id(testscore::Urea), QStringLiteral("5"));
    EXPECT_EQ(sum(), QString());
    EXPECT_EQ(withoutSex(), QStringLiteral("2")) << "a sum that leaves the sex out shows without it";
    ASSERT_TRUE(form->pickListEntry(id(testscore::Sex), 1));
    EXPECT_EQ(sum(), QStringLiteral("3")) << "no Calculate needed";
    tick(testscore::Stroke);
    EXPECT_EQ(sum(), QStringLiteral("5"));
    tick(testscore::Hypertension);
    EXPECT_EQ(sum(), QStringLiteral("4"));
    // Age 80 falls in a higher band than 72, +2 instead of +1, so the sum goes from 4 to 5.
    form->setItemText(id(testscore::Age), QStringLiteral("80"));
    EXPECT_EQ(sum(), QStringLiteral("5"));
    tick(testscore::HalfPoint);
    EXPECT_EQ(sum(), QStringLiteral("6.5"));
    // This entry is picked but carries no points, so the list is answered and the sum still goes
    // away. Entry 1 below is worth +1 and brings it back as 6.5 + 1 = 7.5.
    ASSERT_TRUE(form->pickListEntry(id(testscore::Alertness), 2));
    EXPECT_EQ(sum(), QString()) << "an entry without points gives no sum";
    ASSERT_TRUE(form->pickListEntry(id(testscore::Alertness), 1));
    EXPECT_EQ(sum(), QStringLiteral("7.5"));
    form->setItemText(id(testscore::Age), QString());
    EXPECT_EQ(sum(), QString()) << "an emptied box takes the sum away";
    EXPECT_EQ(withoutSex(), QString());
    // Even with the sum gone the results are current: the form recalculated on the change, so
    // nothing stale is left on show.
    EXPECT_FALSE(form->resultsOutOfDate());
}

TEST_F(ScoreFormTest, CategoryAndWorkingFollowTheSum)
{
    answerAll();
    ASSERT_EQ(sum(), QStringLiteral("0"));
    // Two sums are shown but only one category, since the second sum has none in this table.
    ASSERT_EQ(form->shownCategories().size(), 1u);
    EXPECT_EQ(form->shownCategories().front().second.text, QStringLiteral("Low (test table)"));
    tick(testscore::Stroke);
    EXPECT_EQ(form->shownCategories().front().second.text, QStringLiteral("High (test table)"));
    // The whole list is compared, so this also checks what is absent: items that scored nothing,
    // such as the age and the sex, get no line. Points come first, then each sum, then the
    // reference.
    EXPECT_EQ(form->lastWorking().lines(),
              (QStringList{QStringLiteral("Stroke or TIA +2"), QStringLiteral("Result: Score = 2"),
                           QStringLiteral("Result: Score without sex = 2"),
                           QStringLiteral("Reference: Test table, not a clinical score")}));
}

TEST_F(ScoreFormTest, ANumberInAnotherUnitIsReadInItsUnitList)
{
    answerAll();
    form->setItemText(id(testscore::Urea), QStringLiteral("43"));
    EXPECT_EQ(sum(), QStringLiteral("1")) << "43 mmol/l";
    const int units = ScoreForm::unitControl(testscore::Urea);
    ASSERT_EQ(form->item<QComboBox>(units)->count(), 2);
    // Switching the unit leaves the typed 43 as it is and reads it anew. Both readings score 1, so
    // this step alone doesn't show that the unit counts. The 42 below does: as mmol/l it would lie
    // between 7.16 and 43, which both score, but as mg/dl it falls under the limit.
    ASSERT_TRUE(form->pickListEntry(units, 1));
    EXPECT_EQ(sum(), QStringLiteral("1")) << "43 mg/dl is 7.16 mmol/l";
    form->setItemText(id(testscore::Urea), QStringLiteral("42"));
    EXPECT_EQ(sum(), QStringLiteral("0")) << "42 mg/dl is 6.99 mmol/l";
    // The record repeats the number as typed with its chosen unit, not the converted value used
    // for scoring.
    EXPECT_TRUE(form->copyRecordText().contains(QLatin1String("Urea: 42 mg/dl\n")))
        << form->copyRecordText().toStdString();
}

TEST_F(ScoreFormTest, CategoryFollowsTheAnswerItDependsOn)
{
    answerAll();
    tick(testscore::Hypertension);
    EXPECT_EQ(form->shownCategories().front().second.text, QStringLiteral("Moderate (test table)"));
    // Reaches the same sum of 1 by another route: the female entry brings it to 2, then clearing
    // Hypertension takes it back to 1. Only the sex differs from the male case above, yet the
    // category changes from Moderate to Low for women.
    ASSERT_TRUE(form->pickListEntry(id(testscore::Sex), 1));
    tick(testscore::Hypertension);
    EXPECT_EQ(sum(), QStringLiteral("1")) << "the female point alone";
    EXPECT_EQ(form->shownCategories().front().second.text, QStringLiteral("Low for women (test table)"));
}

TEST_F(ScoreFormTest, CopyRecordListsEveryAnswerAndTheSum)
{
    answerAll();
    tick(testscore::Diabetes);
    const QString record = form->copyRecordText();
    EXPECT_TRUE(record.startsWith(QStringLiteral("Test Score\n"))) << record.toStdString();
    // Unlike the working, the record also lists items with +0. A typed number takes two lines, the
    // value and its points, and a sum with a category has it after a semicolon. Each expected text
    // ends in a line break, so nothing may follow it on its line; the order of the lines isn't
    // checked.
    for (const char* line :
         {"Age: 60\n", "Age points: +0\n", "Hypertension: No (+0)\n", "Diabetes: Yes (+1)\n",
          "Sex: Male (+0)\n", "Alertness: Alert (+0)\n", "Last item: No (+0)\n",
          "Score: 1; Moderate (test table)\n", "Score without sex: 1\n"})
        EXPECT_TRUE(record.contains(QLatin1String(line))) << line << " in " << record.toStdString();
}

TEST_F(ScoreFormTest, HintNamesListsWithoutPointsAndNumbersNoBandCovers)
{
    // Reads the hints afresh at each call, so it can be compared before and after the answers are
    // put right.
    const auto hintTexts = [this] {
        QStringList texts;
        for (const CalculatorForm::Hint& hint : form->hints())
            texts << hint.text;
        return texts;
    };
    tick(testscore::Hypertension);
    // Urea is answered, so it stays out of the hints; what remains is one age no band covers, one
    // list with nothing picked and one entry without points.
    form->setItemText(id(testscore::Urea), QStringLiteral("5"));
    form->setItemText(id(testscore::Age), QStringLiteral("131"));
    ASSERT_TRUE(form->pickListEntry(id(testscore::Alertness), 2));
    EXPECT_EQ(sum(), QString());
    // The number's hint comes first. The lists share a second hint, which keeps a list still to be
    // picked apart from one whose chosen entry rules out a sum.
    EXPECT_EQ(hintTexts(), (QStringList{QStringLiteral("Age 131 years is not possible: no points."),
                                        QStringLiteral("Pick: Sex. No sum with Alertness: Not testable.")}));
    form->setItemText(id(testscore::Age), QStringLiteral("70"));
    ASSERT_TRUE(form->pickListEntry(id(testscore::Sex), 0));
    ASSERT_TRUE(form->pickListEntry(id(testscore::Alertness), 0));
    EXPECT_EQ(hintTexts(), QStringList());
    // Hypertension +1 is still ticked from above and age 70 adds 1.
    EXPECT_EQ(sum(), QStringLiteral("2"));
}

TEST_F(ScoreFormTest, ResetEmptiesEveryAnswerAndTheSum)
{
    answerAll();
    tick(testscore::Diabetes);
    ASSERT_EQ(sum(), QStringLiteral("1"));
    form->sendCommand(cmd::Reset);
    // The sum is empty rather than 0, because the cleared numbers and lists count as unanswered
    // again.
    EXPECT_EQ(sum(), QString());
    EXPECT_EQ(withoutSex(), QString());
    EXPECT_FALSE(form->item<QCheckBox>(id(testscore::Diabetes))->isChecked());
    // Index -1 is Qt's value for a combo box with nothing selected; 0 would mean that Male was
    // still picked.
    EXPECT_EQ(form->item<QComboBox>(id(testscore::Sex))->currentIndex(), -1);
    EXPECT_EQ(form->itemText(id(testscore::Age)), QString());
    EXPECT_TRUE(form->hints().empty()) << "Reset counts no box as missing";
}

TEST_F(ScoreFormTest, StepsOfTheCommandLineReachEveryKindOfItem)
{
    FormDriver driver(*form);
    // A step is a control id, an equals sign and a value: "on" ticks a check box, plain text goes
    // into a number box, and #n picks list entry n, counted from 0. The steps give Hypertension
    // +1, age 70 +1 and female +1, so 3.
    for (const QString& step :
         {QStringLiteral("%1=on").arg(id(testscore::Hypertension)),
          QStringLiteral("%1=5").arg(id(testscore::Urea)), QStringLiteral("%1=70").arg(id(testscore::Age)),
          QStringLiteral("%1=#1").arg(id(testscore::Sex)),
          QStringLiteral("%1=#0").arg(id(testscore::Alertness))})
        ASSERT_EQ(driver.apply(step), QString()) << step.toStdString();
    EXPECT_EQ(sum(), QStringLiteral("3"));
}

TEST_F(ScoreFormTest, TabGoesDownTheRowsThenToTheSums)
{
    std::vector<QWidget*> expected;
    for (std::size_t k = 0; k < testscore::definition().items.size(); ++k) {
        expected.push_back(form->item(id(int(k))));
        // Urea is the one item here with a unit list, and Tab must reach that list straight after
        // its number box.
        if (k == testscore::Urea)
            expected.push_back(form->item(ScoreForm::unitControl(int(k))));
    }
    for (std::size_t s = 0; s < testscore::definition().sums.size(); ++s)
        expected.push_back(form->item(form->sumField(int(s))));
    const std::vector<QWidget*> chain = form->tabChain();
    // Guards the iterator arithmetic below. The chain may go on past the sums, so only its first
    // part is compared.
    ASSERT_GE(chain.size(), expected.size());
    EXPECT_EQ(std::vector<QWidget*>(chain.begin(), chain.begin() + std::ptrdiff_t(expected.size())),
              expected);
}

TEST_F(ScoreFormTest, EveryItemIsNamedForScreenReaders)
{
    const score::Definition& d = testscore::definition();
    for (std::size_t k = 0; k < d.items.size(); ++k) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(form->item(id(int(k))));
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(QAccessible::Name), d.items[k].label) << k;
    }
    // The unit list has no label of its own in the table; its name is the item's label followed by
    // "unit".
    QAccessibleInterface* units =
        QAccessible::queryAccessibleInterface(form->item(ScoreForm::unitControl(testscore::Urea)));
    ASSERT_NE(units, nullptr);
    EXPECT_EQ(units->text(QAccessible::Name), QStringLiteral("Urea unit"));
}

TEST_F(ScoreFormTest, ATableTallerThanTheScreenScrollsToTheFocusedRow)
{
    showActive(*form);
    auto* scroll = form->findChild<QScrollArea*>(QStringLiteral("clientScroll"));
    ASSERT_NE(scroll, nullptr);
    EXPECT_GT(form->clientArea()->height(), scroll->viewport()->height()) << "the test score is taller";
    QScrollBar* bar = scroll->verticalScrollBar();
    // Showing, focusing and scrolling take effect through the event loop, so each is waited for
    // instead of checked at once.
    ASSERT_TRUE(testsupport::waitFor([&] { return bar->isVisible(); }));
    // Starting at the top is what lets a value above 0 further down prove that the focus moved the
    // view.
    EXPECT_EQ(bar->value(), 0);
    QWidget* last = form->item(id(testscore::LastItem));
    last->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(testsupport::waitFor([&] { return last->hasFocus(); }));
    ASSERT_TRUE(testsupport::waitFor([&] { return bar->value() > 0; }));
    // The row's rectangle is mapped into viewport coordinates, so the check demands that the whole
    // row is visible, not just that some scrolling took place.
    const QRect shown(last->mapTo(scroll->viewport(), QPoint(0, 0)), last->size());
    EXPECT_TRUE(scroll->viewport()->rect().contains(shown)) << "the focused row is in view";
}

TEST_F(ScoreFormTest, EnterCalculatesAndTheSumNeedsNoPad)
{
    showActive(*form);
    EXPECT_FALSE(form->numberPad()->isVisible()) << "numbers are typed; the pad would cover rows";
    answerAll();
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(sum(), QStringLiteral("0"));
}

} // namespace

namespace {

using frametest::SavedChoices;

// Does for any calculator form what the lambda in the hint test does for the fixture's own form.
QStringList hintTextsOf(const CalculatorForm& form)
{
    QStringList texts;
    for (const CalculatorForm::Hint& hint : form.hints())
        texts << hint.text;
    return texts;
}

TEST_F(FrameFixture, AScoreOfCheckBoxesOnlyShowsItsSumAtOpening)
{
    auto wells = FormDriver::open(37); // Wells DVT
    ASSERT_NE(wells, nullptr);
    // Rows count from 0, so with ten check boxes the number 10 is the field after them, the sum.
    // It shows 0 at once because unticked boxes already count as answers.
    EXPECT_EQ(wells->itemText(ScoreForm::itemControl(10)), QStringLiteral("0"));
    auto chads = FormDriver::open(31); // age and sex still to come
    EXPECT_EQ(chads->itemText(ScoreForm::itemControl(7)), QString());
}

TEST_F(FrameFixture, SofaNamesTheKidneyPairAndCountsTheWorseMeasure)
{
    auto sofa = FormDriver::open(40);
    ASSERT_NE(sofa, nullptr);
    FormDriver driver(*sofa);
    // Neither kidney measure is given yet, so the sum stays empty although these items are
    // answered. They turn out to be worth 6: with urine output at 4 the sum is 10, and adding
    // creatinine's +1 instead of taking the higher would give 11.
    driver.applyAll({QStringLiteral("2001=250"), QStringLiteral("2003=120"), QStringLiteral("2004=1.5"),
                     QStringLiteral("2005=65"), QStringLiteral("2006=#0"), QStringLiteral("2007=14")});
    EXPECT_EQ(sofa->itemText(2010), QString());
    EXPECT_TRUE(hintTextsOf(*sofa).contains(QStringLiteral("Type Creatinine or Urine output.")))
        << hintTextsOf(*sofa).join(QLatin1Char('|')).toStdString();
    driver.apply(QStringLiteral("2009=150")); // urine alone answers: 4
    EXPECT_EQ(sofa->itemText(2010), QStringLiteral("10"));
    driver.apply(QStringLiteral("2008=1.5")); // creatinine +1 is the lower: still 4
    EXPECT_EQ(sofa->itemText(2010), QStringLiteral("10"));
    EXPECT_TRUE(sofa->lastWorking().lines().contains(
        QStringLiteral("Creatinine 1.5 mg/dl \u2192 +1 (not counted: the higher of the two counts)")))
        << sofa->lastWorking().lines().join(QLatin1Char('|')).toStdString();
}

// The box takes a unit typed after its number; the hint saying so must outlive the recalculation
// that the box's own change starts.
TEST_F(FrameFixture, AScoreTakesAUnitTypedAfterTheNumberAndSaysSo)
{
    auto chads = FormDriver::open(31);
    ASSERT_NE(chads, nullptr);
    // The first pass sends Calculate after the text is set; the second relies on the recalculation
    // that the change itself starts. Both must end with the same box, sum and single hint.
    for (const bool live : {false, true}) {
        SCOPED_TRACE(live ? "typed" : "Calculate");
        // Clears the answers and the hint of the pass before, so the second pass can't succeed on
        // what the first left behind.
        chads->sendCommand(cmd::Reset);
        ASSERT_TRUE(chads->pickListEntry(2007, 1));
        chads->setItemText(2003, QStringLiteral("70 years"));
        if (!live)
            chads->sendCommand(cmd::Calculate);
        EXPECT_EQ(chads->itemText(2003), QStringLiteral("70"));
        EXPECT_EQ(chads->itemText(2008), QStringLiteral("2")) << "female +1, age 65-74 +1";
        EXPECT_EQ(hintTextsOf(*chads),
                  QStringList{QStringLiteral("Age: \u201C70 years\u201D read as 70 years.")});
    }
}

TEST_F(FrameFixture, MeanArterialPressureOpensInMmHgWhenItsSlotsWereNeverSaved)
{
    const auto units = [](const CalculatorForm& form) {
        return QStringList{form.item<QComboBox>(2002)->currentText(),
                           form.item<QComboBox>(2004)->currentText(),
                           form.item<QComboBox>(2006)->currentText()};
    };
    const QStringList mmHg{QStringLiteral("mmHg"), QStringLiteral("mmHg"), QStringLiteral("mmHg")};
    // A slot of 0 means never saved, so it can't also stand for kPa, the entry at index 0. That
    // entry is saved as 3, the number of units, while mmHg and cmH20 keep their indexes 1 and 2.
    auto fresh = FormDriver::open(34, SavedChoices{});
    EXPECT_EQ(units(*fresh), mmHg);
    // Saved as mmHg by an earlier version: still mmHg.
    auto earlier = FormDriver::open(34, SavedChoices{1, 1, 1});
    EXPECT_EQ(units(*earlier), mmHg);
    // kPa is written as the unit count, and read back as kPa.
    FormDriver driver(*earlier);
    driver.applyAll({QStringLiteral("2002=#0"), QStringLiteral("2004=#0"), QStringLiteral("2006=#2")});
    // Closing starts from empty slots, so the 3, 3 and 2 checked below come from the form's own
    // lists and not from the 1, 1, 1 it was opened with.
    const SavedChoices saved = driver.close(SavedChoices{});
    EXPECT_EQ(saved[0], 3);
    EXPECT_EQ(saved[1], 3);
    EXPECT_EQ(saved[2], 2);
    auto again = FormDriver::open(34, saved);
    EXPECT_EQ(units(*again),
              (QStringList{QStringLiteral("kPa"), QStringLiteral("kPa"), QStringLiteral("cmH20")}));
}

} // namespace
