// Every form of the registry from the keyboard: the keys of its commands and its Tab order. New
// forms are covered as soon as the registry has them.
#include "forms/FocusFrame.h"
#include "forms/ScoreForm.h"
#include "platform/ui/CommandBar.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/FrameFixture.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>
#include <gtest/gtest.h>

using frametest::formClassName;
using frametest::FrameFixture;
using frametest::registeredForms;

namespace {

class FormKeys : public FrameFixture, public ::testing::WithParamInterface<int> {
protected:
    static void press(QKeySequence key)
    {
        const QKeyCombination combination = key[0];
        QTest::keyClick(QApplication::focusWidget(), combination.key(), combination.keyboardModifiers());
    }
};

TEST_P(FormKeys, EachCommandHasItsKeyAndTheMenuShowsIt)
{
    int viewerRuns = 0;
    QString viewerName;
    const auto previous =
        CalculatorForm::setInterpretationViewer([&](const QString&, const QString& name, QWidget*) {
            ++viewerRuns;
            viewerName = name;
        });
    auto form = open(GetParam());
    ASSERT_NE(form, nullptr);
    form->setWindowTitle(QStringLiteral("Named"));
    showActive(*form);
    ASSERT_NE(QApplication::focusWidget(), nullptr);

    for (const CalculatorForm::CommandKey& key : CalculatorForm::CommandKeys()) {
        QAction* action = form->commandBar()->commandAction(key.command);
        ASSERT_NE(action, nullptr) << key.command;
        EXPECT_EQ(action->shortcut(), key.key)
            << "the Options menu shows it beside " << action->text().toStdString();
        EXPECT_TRUE(form->commandBar()->popup(1)->actions().contains(action));
    }

    std::vector<int> sent;
    QObject::connect(form.get(), &platform::Dialog::commandSent,
                     [&sent](int command) { sent.push_back(command); });

    // An open list takes Enter first: it picks the entry, and nothing is calculated.
    const auto unitList =
        std::find_if(form->inputs().begin(), form->inputs().end(),
                     [](const CalculatorForm::InputSpec& input) { return input.unitList != 0; });
    if (unitList != form->inputs().end()) {
        auto* list = form->item<QComboBox>(unitList->unitList);
        ASSERT_NE(list, nullptr);
        list->setFocus();
        list->showPopup();
        ASSERT_TRUE(testsupport::waitFor([&] { return list->view()->isVisible(); }));
        QTest::keyClick(list->view(), Qt::Key_Return);
        ASSERT_TRUE(testsupport::waitFor([&] { return !list->view()->isVisible(); }));
        // A score form recalculates on the pick itself; anything more is Enter going past the list.
        const std::size_t picked = qobject_cast<ScoreForm*>(form.get()) ? 1 : 0;
        EXPECT_LE(sent.size(), picked) << "Enter went past the open list";
        sent.clear();
        form->tabChain().front()->setFocus();
    }

    press(QKeySequence(Qt::Key_Return));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter, Qt::KeypadModifier);
    press(QKeySequence(Qt::CTRL | Qt::Key_R));
    EXPECT_EQ(sent, (std::vector<int>{cmd::Calculate, cmd::Calculate, cmd::Reset}));
    // Ctrl+C copies the result, unless a box has text marked: then it copies that text.
    auto* box = form->inputs().empty() ? nullptr : form->item<QLineEdit>(form->inputs().front().edit);
    if (box && box->isVisible() && box->isEnabled()) {
        box->setFocus();
        box->setText(QStringLiteral("12"));
        box->selectAll();
        // A score form calculates on every change; what counts is what Ctrl+C sends.
        const std::size_t typed = sent.size();
        press(QKeySequence(Qt::CTRL | Qt::Key_C));
        EXPECT_EQ(sent.size(), typed) << "marked text is the box's to copy";
        box->deselect();
        press(QKeySequence(Qt::CTRL | Qt::Key_C));
        ASSERT_EQ(sent.size(), typed + 1);
        EXPECT_EQ(sent.back(), cmd::CopyResult);
    }

    press(QKeySequence(Qt::Key_F1));
    EXPECT_EQ(viewerRuns, 1);
    EXPECT_EQ(viewerName, QStringLiteral("Named"));
    CalculatorForm::setInterpretationViewer(previous);

    EXPECT_FALSE(form->hasEnded());
    sent.clear();
    press(QKeySequence(Qt::Key_Escape));
    EXPECT_EQ(sent, std::vector<int>{cmd::Exit});
    QCoreApplication::sendPostedEvents(form.get());
    EXPECT_TRUE(form->hasEnded()) << "Escape exits";
}

// Tab goes value, its unit, the next value; then the results (each with its unit list) and the
// soft keys, and round again. Every control that takes Tab is on the way once.
TEST_P(FormKeys, TabGoesValueUnitNextValueThenResultsThenSoftKeys)
{
    auto form = open(GetParam());
    ASSERT_NE(form, nullptr);
    showActive(*form);
    QWidget* first = QApplication::focusWidget();
    ASSERT_NE(first, nullptr);

    std::vector<QWidget*> visited{first};
    for (int presses = 0; presses < 200; ++presses) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (now == first && visited.size() > 1)
            break;
        if (now != visited.back()) // a date picker takes Tab from section to section first
            visited.push_back(now);
    }
    ASSERT_EQ(QApplication::focusWidget(), first) << "Tab comes round to the first control";

    const auto at = [&visited](QWidget* w) {
        return int(std::find(visited.begin(), visited.end(), w) - visited.begin());
    };
    int previousInput = -1;
    int lastValue = -1;
    for (const CalculatorForm::InputSpec& input : form->inputs()) {
        if (!form->item(input.edit)->isVisible() || !form->item(input.edit)->isEnabled())
            continue; // a box the form's mode leaves out
        const int edit = at(form->item(input.edit));
        ASSERT_LT(edit, int(visited.size())) << "input " << input.edit << " is not on the way";
        EXPECT_GT(edit, previousInput) << "inputs in screen order: " << input.edit;
        previousInput = edit;
        lastValue = std::max(lastValue, edit);
        if (QWidget* unit = input.unitList ? form->item(input.unitList) : nullptr;
            unit && unit->isVisible()) {
            EXPECT_EQ(at(unit), edit + 1) << "the unit of " << input.edit << " right after its value";
            lastValue = std::max(lastValue, edit + 1);
        }
    }
    int firstResult = int(visited.size());
    for (const int id : form->resultFields()) {
        const int result = at(form->item(id));
        ASSERT_LT(result, int(visited.size())) << "result " << id << " is not on the way";
        EXPECT_GT(result, lastValue) << "result " << id << " after the values";
        firstResult = std::min(firstResult, result);
    }
    const int softKeys = 2;
    ASSERT_GE(int(visited.size()), softKeys);
    EXPECT_EQ(visited[visited.size() - 2], form->commandBar()->button(0));
    EXPECT_EQ(visited.back(), form->commandBar()->button(1));

    // Nothing that takes Tab is left out, and nothing is on the way twice.
    std::vector<QWidget*> takingTab;
    for (QWidget* w : form->findChildren<QWidget*>())
        if (w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
            w->window() == form.get())
            takingTab.push_back(w);
    std::vector<QWidget*> sortedVisited = visited;
    std::sort(sortedVisited.begin(), sortedVisited.end());
    EXPECT_EQ(std::adjacent_find(sortedVisited.begin(), sortedVisited.end()), sortedVisited.end());
    std::sort(takingTab.begin(), takingTab.end());
    EXPECT_EQ(sortedVisited, takingTab);

    // The focus frame goes round with the focus.
    FocusFrame* frame = form->focusFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->framed(), QApplication::focusWidget());
    EXPECT_TRUE(frame->geometry().contains(
        QApplication::focusWidget()->mapTo(form.get(), QApplication::focusWidget()->rect().center())));
}

INSTANTIATE_TEST_SUITE_P(Registry, FormKeys, ::testing::ValuesIn(registeredForms()), formClassName);

} // namespace
