// What a screen reader finds in every form of the registry, walked through Qt accessibility: a
// name on every control that takes the focus, a value on every result after Calculate, the number
// pad as twelve named buttons. New forms are covered as soon as the registry has them.
#include "calculators/FormDriver.h"
#include "catalogue/Calculators.h"
#include "tests/forms/FrameFixture.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using frametest::formClassName;
using frametest::FrameFixture;
using frametest::registeredForms;

namespace {

// Every interface under `root`, depth first.
void walk(QAccessibleInterface* root, std::vector<QAccessibleInterface*>& all)
{
    if (!root || !root->isValid())
        return;
    all.push_back(root);
    for (int i = 0; i < root->childCount(); ++i)
        walk(root->child(i), all);
}

// Values a patient could have, one per box in screen order, so that every form has its results: none
// impossible (a saturation over 100 %, a PaO2 the FiO2 cannot give, an SvO2 above the SaO2).
const QStringList kValues = {QStringLiteral("12"), QStringLiteral("90"),  QStringLiteral("45"),
                             QStringLiteral("32"), QStringLiteral("140"), QStringLiteral("104"),
                             QStringLiteral("24"), QStringLiteral("4"),   QStringLiteral("1.2"),
                             QStringLiteral("70"), QStringLiteral("170"), QStringLiteral("300")};

class FormAccessibility : public FrameFixture, public ::testing::WithParamInterface<int> {};

TEST_P(FormAccessibility, EveryFocusableControlHasANameAndEveryResultAValue)
{
    auto form = open(GetParam());
    ASSERT_NE(form, nullptr);
    showActive(*form);
    // The required inputs (every box of a form that declares none) get a value, every list that
    // shows no choice its first: then each form has results to read.
    std::vector<QLineEdit*> boxes;
    for (const CalculatorForm::InputSpec& input : form->inputs())
        if (input.required())
            boxes.push_back(form->item<QLineEdit>(input.edit));
    if (form->inputs().empty())
        for (QLineEdit* box : form->clientArea()->findChildren<QLineEdit*>())
            boxes.push_back(box);
    int next = 0;
    for (QLineEdit* box : boxes)
        if (box && box->isVisible() && !box->isReadOnly() && box->text().isEmpty())
            box->setText(kValues[next++ % kValues.size()]);
    for (const platform::Dialog::Control& control : form->controls())
        if (auto* list = qobject_cast<QComboBox*>(control.widget);
            list && list->currentIndex() < 0 && list->count())
            form->pickListEntry(control.tpl->id, 0);
    form->sendCommand(cmd::Calculate);
    const auto anyResult = [&form] {
        const std::vector<int> results = form->resultFields();
        return std::any_of(results.begin(), results.end(),
                           [&form](int id) { return !form->itemText(id).trimmed().isEmpty(); });
    };
    // A form that refuses the values in this order (a systolic below the diastolic) gets them the
    // other way round.
    if (!anyResult()) {
        int back = int(kValues.size()) - 1;
        for (QLineEdit* box : boxes)
            if (box && box->isVisible() && !box->isReadOnly())
                box->setText(kValues[back--]);
        form->sendCommand(cmd::Calculate);
    }
    // Optional boxes one at a time until a result shows (heart rate or RR, not both).
    for (QLineEdit* box : form->clientArea()->findChildren<QLineEdit*>()) {
        if (anyResult())
            break;
        if (box->isVisible() && !box->isReadOnly() && box->text().isEmpty()) {
            box->setText(kValues[next++ % kValues.size()]);
            form->sendCommand(cmd::Calculate);
        }
    }

    // A score whose bands end where no patient is refuses most of these values: its worked example
    // then gives it a result.
    if (!anyResult()) {
        FormDriver driver(*form);
        for (const char* step : FindCalculator(GetParam())->example.steps)
            driver.apply(QString::fromLatin1(step));
        form->sendCommand(cmd::Calculate);
    }

    std::vector<QAccessibleInterface*> all;
    walk(QAccessible::queryAccessibleInterface(form.get()), all);
    // The fallback names the dialog gives a control it found no label for.
    static const QRegularExpression unnamed(
        QStringLiteral("^(edit|combo|static|check|date|button|custom) -?\\d+$"));
    int focusable = 0;
    for (QAccessibleInterface* iface : all) {
        const QAccessible::State state = iface->state();
        if (!state.focusable || state.invisible)
            continue;
        ++focusable;
        const QString name = iface->text(QAccessible::Name);
        const QString what = iface->object() ? iface->object()->objectName() : QStringLiteral("?");
        EXPECT_FALSE(name.trimmed().isEmpty()) << what.toStdString();
        EXPECT_FALSE(unnamed.match(name).hasMatch())
            << what.toStdString() << " is called " << name.toStdString();
    }
    EXPECT_GT(focusable, 2);

    // Each result that shows something has it as its value, with its unit; the boxes filled above
    // give every form at least one. (A result of an input left out, or of a choice not made, stays
    // empty and has nothing to say.)
    int withValue = 0;
    for (const int id : form->resultFields()) {
        QAccessibleInterface* result = QAccessible::queryAccessibleInterface(form->item(id));
        ASSERT_NE(result, nullptr);
        EXPECT_FALSE(result->text(QAccessible::Name).isEmpty()) << "result " << id;
        const QString text = form->itemText(id).trimmed();
        if (text.isEmpty()) {
            EXPECT_TRUE(result->text(QAccessible::Value).isEmpty()) << "result " << id;
            continue;
        }
        ++withValue;
        EXPECT_TRUE(result->text(QAccessible::Value).startsWith(text))
            << "result " << id << ": " << result->text(QAccessible::Value).toStdString();
    }
    EXPECT_GT(withValue, 0) << "no result after Calculate: " << form->hintLine()->text().toStdString();

    // Inputs are named by their label and described by their unit; unit lists say whose unit.
    for (const CalculatorForm::InputSpec& input : form->inputs()) {
        QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(form->item(input.edit));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->text(QAccessible::Name), input.label);
        if (!input.unitList)
            continue;
        auto* list = form->item<QComboBox>(input.unitList);
        QAccessibleInterface* unit = QAccessible::queryAccessibleInterface(list);
        EXPECT_EQ(unit->text(QAccessible::Name), input.label + QStringLiteral(" unit"));
        EXPECT_EQ(unit->text(QAccessible::Value), list->currentText());
        EXPECT_EQ(edit->text(QAccessible::Description), list->currentText());
        if (list->count() > 1) {
            form->pickListEntry(input.unitList, (list->currentIndex() + 1) % list->count());
            EXPECT_EQ(edit->text(QAccessible::Description), list->currentText()) << "follows the pick";
        }
    }
}

// The entry a list shows, as a reader finds it: the selected item of the list under it.
QString chosenEntry(QComboBox* list)
{
    std::vector<QAccessibleInterface*> all;
    walk(QAccessible::queryAccessibleInterface(list), all);
    for (QAccessibleInterface* iface : all)
        if (iface->object() != list && iface->state().selected)
            return iface->text(QAccessible::Name);
    return {};
}

// Before and after a pick, whether the reader asks before the first pick or not.
TEST_P(FormAccessibility, EveryListHasItsShownEntryMarkedChosen)
{
    for (const bool askFirst : {true, false}) {
        SCOPED_TRACE(askFirst ? "asked before the pick" : "first asked after the pick");
        auto form = open(GetParam());
        ASSERT_NE(form, nullptr);
        showActive(*form);
        for (const platform::Dialog::Control& control : form->controls()) {
            auto* list = qobject_cast<QComboBox*>(control.widget);
            if (!list || list->count() < 2)
                continue;
            if (askFirst) {
                EXPECT_EQ(chosenEntry(list), list->currentText()) << control.tpl->id;
            }
            const int next = (list->currentIndex() + 1) % list->count();
            ASSERT_TRUE(form->pickListEntry(control.tpl->id, next));
            EXPECT_EQ(chosenEntry(list), list->itemText(next)) << control.tpl->id;
        }
    }
}

TEST_P(FormAccessibility, TheNumberPadIsTwelveNamedButtonsThatType)
{
    auto form = open(GetParam());
    ASSERT_NE(form, nullptr);
    showActive(*form);
    QAccessibleInterface* pad = QAccessible::queryAccessibleInterface(form->numberPad());
    ASSERT_NE(pad, nullptr);
    ASSERT_EQ(pad->childCount(), 12);
    std::set<QString> names;
    for (int i = 0; i < pad->childCount(); ++i) {
        QAccessibleInterface* key = pad->child(i);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->role(), QAccessible::Button);
        EXPECT_EQ(pad->indexOfChild(key), i);
        EXPECT_EQ(key->parent(), pad);
        names.insert(key->text(QAccessible::Name));
    }
    const std::set<QString> expected = {QStringLiteral("1"),
                                        QStringLiteral("2"),
                                        QStringLiteral("3"),
                                        QStringLiteral("4"),
                                        QStringLiteral("5"),
                                        QStringLiteral("6"),
                                        QStringLiteral("7"),
                                        QStringLiteral("8"),
                                        QStringLiteral("9"),
                                        QStringLiteral("0"),
                                        QStringLiteral("decimal point"),
                                        QStringLiteral("backspace")};
    EXPECT_EQ(names, expected);

    // Pressed through the interface, a key types into the box the pad serves.
    auto* box = qobject_cast<QLineEdit*>(form->numberPad()->Target());
    if (!box)
        return; // a form whose first control is no box
    box->clear();
    for (int i = 0; i < pad->childCount(); ++i)
        if (pad->child(i)->text(QAccessible::Name) == QStringLiteral("7"))
            pad->child(i)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(box->text(), QStringLiteral("7"));
}

INSTANTIATE_TEST_SUITE_P(Registry, FormAccessibility, ::testing::ValuesIn(registeredForms()), formClassName);

} // namespace
