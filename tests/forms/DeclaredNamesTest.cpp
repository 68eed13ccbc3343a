// Every control a user sets or reads is declared with a label, so the names screen readers and
// quorvane-cli give it come from the declaration, never from where it stands on the form.
#include "calculators/FormRegistry.h"
#include "catalogue/Calculators.h"
#include "forms/FormWords.h"
#include "tests/common/TestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QSet>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Takes each row of the calculator table, builds its form and checks the declaration from two
// sides. One test goes from the created controls back to the declared inputs, results, choices and
// unit lists; the other goes through the words read from the form and looks for blank labels and
// repeated names. SetUp makes a new form for each test, and the test parameter is a row index,
// from which the calculator's id is looked up.
class DeclaredNames : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        form = CreateCalculatorForm(kCalculators[GetParam()].id);
        // A fatal failure here makes googletest skip the test body, so the tests use the form
        // without a null check of their own.
        ASSERT_NE(form, nullptr);
        PrepareCalculatorForm(*form, FormOpening{});
        form->create();
    }
    std::unique_ptr<CalculatorForm> form;
};

// Here `id` is a predicate on one spec, not a number; an empty list declares nothing and gives
// false.
template <typename Specs, typename Id> bool declares(const Specs& specs, Id id)
{
    return std::any_of(specs.begin(), specs.end(), id);
}

TEST_P(DeclaredNames, EveryControlIsDeclared)
{
    const auto& d = form->declaration();
    const auto isInput = [&](int id) {
        return declares(d.inputs, [id](const CalculatorForm::InputSpec& s) { return s.edit == id; });
    };
    const auto isResult = [&](int id) {
        return declares(d.results, [id](const CalculatorForm::ResultSpec& s) { return s.field == id; });
    };
    const auto isChoice = [&](int id) {
        return declares(d.choices, [id](const CalculatorForm::ChoiceSpec& s) { return s.control == id; });
    };
    // A unit list may be declared with its input, with its result, or in the separate list table,
    // where an entry counts only if it is tied to a result (non-zero).
    const auto isUnitList = [&](int id) {
        return declares(d.inputs, [id](const CalculatorForm::InputSpec& s) { return s.unitList == id; }) ||
               declares(d.results, [id](const CalculatorForm::ResultSpec& s) { return s.unitList == id; }) ||
               declares(d.unitLists,
                        [id](const auto& list) { return list.listId == id && list.result != 0; });
    };
    for (const platform::Dialog::Control& control : form->controls()) {
        const int id = control.tpl->id;
        if (!control.widget || id == platform::kNoId)
            continue;
        SCOPED_TRACE("control " + std::to_string(id));
        // Widgets of other kinds fall through this chain and are not checked.
        if (qobject_cast<QLineEdit*>(control.widget)) {
            EXPECT_TRUE(isInput(id) || isResult(id)) << "an edit box that is neither input nor result";
        } else if (qobject_cast<QComboBox*>(control.widget)) {
            EXPECT_TRUE(isUnitList(id) || isChoice(id)) << "a list that is no unit list and no choice";
        } else if (qobject_cast<QCheckBox*>(control.widget) || qobject_cast<QDateTimeEdit*>(control.widget)) {
            EXPECT_TRUE(isChoice(id)) << "an undeclared check box or date";
        }
    }
    // The loop above checks results only through edit boxes; this also catches a result field
    // shown by another kind of widget.
    for (const int id : form->resultFields())
        EXPECT_TRUE(isResult(id)) << "result field " << id << " is not declared";
}

TEST_P(DeclaredNames, EachHasALabelAndANameOfItsOwn)
{
    const FormWords words = ReadFormWords(*form);
    // Every choice is a list, a check box or a date, so none is left without its name.
    EXPECT_EQ(words.lists.size() + words.checks.size() + words.dates.size(), form->choices().size());
    // The loops below see only the words that were read, so an input missing from them would go
    // unnoticed without these counts.
    EXPECT_EQ(words.inputs.size(), form->inputs().size());
    EXPECT_EQ(words.results.size(), form->results().size());
    // What a step sets: each control by its label and name.
    std::vector<std::pair<QString, QString>> settable;
    for (const FormWords::Input& in : words.inputs)
        settable.emplace_back(in.label, in.name);
    for (const FormWords::List& list : words.lists)
        settable.emplace_back(list.label, list.name);
    for (const FormWords::Check& check : words.checks)
        settable.emplace_back(check.label, check.name);
    for (const FormWords::Date& date : words.dates)
        settable.emplace_back(date.label, date.name);
    // A result is set by no step; only its unit list has a name a script types.
    for (const FormWords::Result& result : words.results) {
        EXPECT_FALSE(result.label.trimmed().isEmpty()) << "result " << result.item;
        if (result.unitList)
            settable.emplace_back(result.label, result.name + QStringLiteral("-unit"));
    }
    // One set serves all kinds of control, so an input and a check box both named "age" fail,
    // while "age" and "Age" count as different.
    QSet<QString> names;
    for (const auto& [label, name] : settable) {
        EXPECT_FALSE(label.trimmed().isEmpty()) << name.toStdString();
        EXPECT_FALSE(name.isEmpty()) << label.toStdString();
        EXPECT_FALSE(names.contains(name)) << name.toStdString() << " names two controls";
        names.insert(name);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, DeclaredNames, ::testing::Range(0, kCalculatorRows),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testsupport::calculatorTestName(info.param);
                         });

} // namespace
