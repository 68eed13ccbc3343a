// A form put back as it opened (what quorvane-cli batch does between cases) against a form opened
// afresh: for every calculator of the table, after its worked example and random steps, everything
// a user, a screen reader or a script can see of the two is the same, and stays the same under the
// same further steps.
#include "calculators/FormDriver.h"
#include "catalogue/Calculators.h"
#include "formulas/History.h"
#include "formulas/Patient.h"
#include "tests/common/TestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <gtest/gtest.h>
#include <random>

namespace {

using SavedChoices = CalculatorForm::SavedChoices;

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// One line per thing seen: each widget's texts, entries, states and accessible words, the focus,
// the hints, the working, the categories, the saved choices handed back, the carried marks, and the
// session's patient and history.
QStringList observed(CalculatorForm& form, const SavedChoices& savedIn)
{
    QStringList seen;
    // A widget's position in this list is part of its line and stands for it in the focus line
    // below, so two forms match only if their child widgets come in the same order.
    const QList<QWidget*> widgets = form.findChildren<QWidget*>();
    for (qsizetype k = 0; k < widgets.size(); ++k) {
        QWidget* w = widgets[k];
        QString line = QStringLiteral("widget %1 %2 '%3':")
                           .arg(k)
                           .arg(QLatin1String(w->metaObject()->className()), w->objectName());
        // These checks are separate, not a chain: each adds its own part to the line. All values
        // go into one arg() call, which fills the places in a single pass, so a typed "%1" is not
        // taken for a placeholder.
        if (const auto* edit = qobject_cast<const QLineEdit*>(w))
            line += QStringLiteral(" text=%1 cursor=%2 selected=%3 undo=%4 redo=%5 readOnly=%6")
                        .arg(edit->text(), QString::number(edit->cursorPosition()), edit->selectedText(),
                             flag(edit->isUndoAvailable()), flag(edit->isRedoAvailable()),
                             flag(edit->isReadOnly()));
        if (const auto* label = qobject_cast<const QLabel*>(w))
            line += QStringLiteral(" text=%1").arg(label->text());
        if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            line += QStringLiteral(" text=%1 checked=%2").arg(button->text(), flag(button->isChecked()));
        if (const auto* list = qobject_cast<const QComboBox*>(w)) {
            line += QStringLiteral(" current=%1 '%2' entries=")
                        .arg(QString::number(list->currentIndex()), list->currentText());
            for (int i = 0; i < list->count(); ++i)
                line += list->itemText(i) + QLatin1Char('|');
        }
        if (const auto* picker = qobject_cast<const QDateTimeEdit*>(w))
            line += QStringLiteral(" when=%1").arg(picker->dateTime().toString(Qt::ISODate));
        // isHidden() and not isVisible(): the latter is false for every child of a window that is
        // not on screen, which would cover up a box that only one of the two forms hides.
        line += QStringLiteral(" enabled=%1 hidden=%2 tip=%3 style=%4 name=%5 description=%6 colours=%7,%8")
                    .arg(flag(w->isEnabled()), flag(w->isHidden()), w->toolTip(), w->styleSheet(),
                         w->accessibleName(), w->accessibleDescription(),
                         w->palette().color(QPalette::WindowText).name(QColor::HexArgb),
                         w->palette().color(QPalette::Text).name(QColor::HexArgb));
        seen << line;
    }
    // The index is -1 when no child of the form holds the focus. QWidget::focusWidget() remembers
    // the child even while the window is inactive, so this works without showing the form.
    seen << QStringLiteral("focus %1").arg(widgets.indexOf(form.focusWidget()));
    for (const CalculatorForm::Hint& hint : form.hints())
        seen << QStringLiteral("hint %1 %2 %3 other=%4 emptied=%5")
                    .arg(QString::number(hint.item), CalculatorForm::hintKindName(hint.kind), hint.text,
                         QString::number(hint.other), flag(hint.emptied));
    for (const QString& line : form.lastWorking().lines())
        seen << QStringLiteral("working %1").arg(line);
    for (const auto& [field, category] : form.shownCategories())
        seen << QStringLiteral("category %1 %2").arg(QString::number(field), category.text);
    // Written into a copy, so the caller's choices stay untouched and a slot the form leaves alone
    // shows the value that came in.
    SavedChoices out = savedIn;
    form.CopyBackSavedChoices(out);
    QString saved = QStringLiteral("saved");
    for (const std::int32_t v : out)
        saved += QLatin1Char(' ') + QString::number(v);
    seen << saved;
    for (const platform::Dialog::Control& control : form.controls())
        if (const QString from = form.carriedFrom(control.tpl->id); !from.isEmpty())
            seen << QStringLiteral("carried %1 %2").arg(QString::number(control.tpl->id), from);
    seen << QStringLiteral("out of date %1").arg(flag(form.resultsOutOfDate()));
    // Patient and history belong to the session and not to the form, so they match only if the
    // session was emptied before each of the two runs.
    for (const auto& [kind, value] : SessionPatient().values())
        seen << QStringLiteral("patient %1 %2 %3 %4 %5")
                    .arg(QString::number(int(kind)), QString::number(value.base), value.text, value.unit,
                         value.source);
    for (const HistoryRow& row : SessionHistory().rows())
        seen << QStringLiteral("history %1 | %2 | %3 | %4")
                    .arg(row.calculator, row.inputs, row.results, row.categories);
    return seen;
}

// Steps a user might take: numbers (some implausible, some not numbers) into boxes, any entry of a
// list, a check box either way, Calculate and Reset.
QStringList randomSteps(CalculatorForm& form, std::mt19937& random, int count)
{
    static const char* const kTexts[] = {"1",   "0",     "2.5", "60",    "140", "175",
                                         "0.9", "12abc", "",    "99999", "5 kg"};
    std::vector<const platform::Dialog::Control*> settable;
    // Gathered once, before any step runs: a later step may address a control that an earlier one
    // has disabled by then.
    for (const platform::Dialog::Control& control : form.controls())
        if (control.widget && control.tpl->id != platform::kNoId && control.widget->isEnabled() &&
            (qobject_cast<QLineEdit*>(control.widget) || qobject_cast<QComboBox*>(control.widget) ||
             qobject_cast<QAbstractButton*>(control.widget)))
            settable.push_back(&control);
    QStringList steps;
    for (int k = 0; k < count; ++k) {
        // The two extra numbers stand for commands, and keep the divisor above zero when nothing
        // is settable. With 10 controls the pick runs from 0 to 11: 10 is Calculate, 11 is Reset
        // one time in four and Calculate otherwise.
        const int pick = int(random() % (settable.size() + 2));
        if (pick == int(settable.size())) {
            steps << QStringLiteral("calculate");
            continue;
        }
        if (pick == int(settable.size()) + 1) {
            steps << (random() % 4 == 0 ? QStringLiteral("reset") : QStringLiteral("calculate"));
            continue;
        }
        const platform::Dialog::Control& control = *settable[std::size_t(pick)];
        const QString id = QString::number(control.tpl->id);
        // A box gets "id=text", a list "id=#index" and a check box "id=on" or "id=off". An empty
        // list gets index 0, which avoids a remainder by zero. Any other button adds no step, so
        // fewer than count steps may come back.
        if (qobject_cast<QLineEdit*>(control.widget))
            steps << id + QLatin1Char('=') + QLatin1String(kTexts[random() % std::size(kTexts)]);
        else if (const auto* list = qobject_cast<QComboBox*>(control.widget))
            steps << id + QStringLiteral("=#") +
                         QString::number(list->count() ? random() % list->count() : 0);
        else if (control.tpl->kind == platform::ControlKind::CheckBox)
            steps << id + (random() % 2 ? QStringLiteral("=on") : QStringLiteral("=off"));
    }
    return steps;
}

// Steps that do not fit (a button that is no check box) are left out, on both forms alike.
void applyFitting(CalculatorForm& form, const QStringList& steps)
{
    FormDriver driver(form);
    // The answer of apply() is dropped on purpose: random steps may be refused, and only the
    // resulting state is compared.
    for (const QString& step : steps)
        driver.apply(step);
}

// Compares line by line up to the shorter list, so a failure shows the differing lines and not
// just two sizes. One missing line shifts all that follow, so the first mismatch is the one to
// read.
void expectSame(const QStringList& restored, const QStringList& fresh, const char* when)
{
    EXPECT_EQ(restored.size(), fresh.size()) << when;
    for (qsizetype k = 0; k < std::min(restored.size(), fresh.size()); ++k)
        EXPECT_EQ(restored[k], fresh[k]) << when << ", line " << k;
}

// Empties what forms share through the session. Without it, values calculated in one form could be
// carried into the next one opened, and the history would hold rows of both.
void newSession()
{
    SessionPatient().clear();
    SessionHistory().clear();
}

class FormRestore : public ::testing::TestWithParam<int> {
protected:
    // The test parameter is a row index of the table, not a calculator id; forms are opened by
    // row().id.
    const CalculatorDescriptor& row() const { return kCalculators[GetParam()]; }
    SavedChoices saved() const
    {
        // Slots the example does not give stay zero. The example must not have more entries than
        // SavedChoices has room for, as the copy does not check.
        SavedChoices saved{};
        std::copy(row().example.saved.begin(), row().example.saved.end(), saved.begin());
        return saved;
    }
};

// One form is used, closed and restored for three rounds. Each round compares it with a newly
// opened form twice: right after the restore, and again after both have taken the same steps.
TEST_P(FormRestore, PutBackFormIsAFreshForm)
{
    const SavedChoices savedIn = saved();
    newSession();
    std::unique_ptr<CalculatorForm> kept = FormDriver::open(row().id, savedIn);
    ASSERT_NE(kept, nullptr);
    // Called before any step, while the form still is as it opened.
    kept->keepOpening(savedIn);
    // A fixed seed per calculator makes a failure repeatable. The generator runs on through the
    // rounds, so each round takes different steps.
    std::mt19937 random(0x5eed + unsigned(row().id));
    for (int round = 0; round < 3; ++round) {
        {
            FormDriver driver(*kept);
            // Unlike the random steps, each step of the worked example has to be accepted, which
            // an empty answer means.
            for (const char* step : row().example.steps)
                ASSERT_EQ(driver.apply(QString::fromUtf8(step)), QString()) << step;
            driver.apply(QStringLiteral("calculate"));
            applyFitting(*kept, randomSteps(*kept, random, 12));
            driver.close(savedIn);
            // Events queued by the steps or the close are delivered now, so that they cannot reach
            // the form after it has been restored.
            QCoreApplication::sendPostedEvents();
        }
        // The steps may have left values in the session; the restored form and the fresh one must
        // both start from an empty one.
        newSession();
        if (!kept->restorable() || !kept->keptOpening()) {
            // Opened anew for every case instead: one that reads the clock or has state its set-up
            // does not set, or one that calculates or announces as it opens.
            EXPECT_FALSE(kept->restoreOpening(savedIn));
            return;
        }
        ASSERT_TRUE(kept->restoreOpening(savedIn));
        // Recorded before the fresh form is opened, so that opening it cannot influence what is
        // seen of the kept one.
        const QStringList restored = observed(*kept, savedIn);
        std::unique_ptr<CalculatorForm> fresh = FormDriver::open(row().id, savedIn);
        expectSame(restored, observed(*fresh, savedIn), "after the restore");

        // What the restore cannot show, members behind no widget, shows under the same steps.
        const QStringList steps = randomSteps(*fresh, random, 10) << QStringLiteral("calculate");
        applyFitting(*kept, steps);
        const QStringList keptAfter = observed(*kept, savedIn);
        // The kept form's run is already recorded as text. Its patient values and history rows
        // must go before the fresh form takes the same steps, or they would be counted in the
        // second list too.
        newSession();
        applyFitting(*fresh, steps);
        expectSame(keptAfter, observed(*fresh, savedIn), "after the same steps");
        fresh.reset();
        QCoreApplication::sendPostedEvents();
        newSession();
        // Puts the form back for the next round, this time straight after use, with no close() in
        // between.
        ASSERT_TRUE(kept->restoreOpening(savedIn));
    }
}

TEST_P(FormRestore, OtherSavedChoicesOrACarriedValueOpenANewForm)
{
    SavedChoices savedIn = saved();
    newSession();
    std::unique_ptr<CalculatorForm> kept = FormDriver::open(row().id, savedIn);
    ASSERT_NE(kept, nullptr);
    kept->keepOpening(savedIn);
    // A form without saved slots has no choice that could differ, so only the others must refuse a
    // changed first slot.
    if (kept->savedSlotCount() > 0) {
        SavedChoices other = savedIn;
        other[0] += 1;
        EXPECT_FALSE(kept->restoreOpening(other));
    }
    // With the same choices, the restore succeeds exactly when an opening was kept.
    EXPECT_EQ(kept->restoreOpening(savedIn), kept->keptOpening());
    // A kept opening implies a restorable form, but not the reverse: a restorable form may still
    // have kept nothing.
    EXPECT_TRUE(kept->restorable() || !kept->keptOpening());
}

TEST(FormKeeping, AFormOpenedWithACarriedValueIsNotKept)
{
    newSession();
    // The body mass index hands its weight to the next form.
    std::unique_ptr<CalculatorForm> bmi = FormDriver::open(0);
    ASSERT_NE(bmi, nullptr);
    // Calculating is what puts the weight into the session, as the next check confirms; an empty
    // answer means every step was accepted.
    ASSERT_EQ(FormDriver(*bmi).applyAll({"1010=70", "1012=175", "calculate"}), QString());
    ASSERT_FALSE(SessionPatient().isEmpty());
    std::unique_ptr<CalculatorForm> next = FormDriver::open(1);
    ASSERT_NE(next, nullptr);
    ASSERT_FALSE(next->carriedFrom(1010).isEmpty()) << "the weight is carried into the surface area";
    // The carried weight came from the session and not from the saved choices, so the same choices
    // alone would not give this opening again. The request to keep it must therefore have no
    // effect.
    next->keepOpening({});
    EXPECT_FALSE(next->restoreOpening({}));
    newSession();
}

TEST(FormShelf, KeepsOneFormPerCalculatorAndOpensANewOneForOtherChoices)
{
    newSession();
    FormShelf shelf;
    CalculatorForm* first = shelf.open(0, {});
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(FormDriver(*first).applyAll({"1010=70", "calculate"}), QString());
    newSession();
    // The same pointer shows that the form was reused, and the empty box below that the 70 typed
    // earlier is gone.
    EXPECT_EQ(shelf.open(0, {}), first);
    EXPECT_EQ(qobject_cast<QLineEdit*>(first->item(1010))->text(), QString());
    CalculatorForm* other = shelf.open(0, {1, 0});
    ASSERT_NE(other, nullptr);
    // An id that no calculator has gives null instead of a form.
    EXPECT_EQ(shelf.open(-5, {}), nullptr);
    newSession();
}

std::string rowName(const ::testing::TestParamInfo<int>& info)
{
    return testsupport::calculatorTestName(info.param);
}

// Range leaves out its end, so the rows run from 0 to kCalculatorRows - 1 and a row added to the
// table is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Table, FormRestore, ::testing::Range(0, kCalculatorRows), rowName);

} // namespace
