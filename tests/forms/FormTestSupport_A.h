// Drives a real calculator form offscreen the way a user does: opened through the registry as the
// calculator list opens it, typed into key by key, units picked, commands chosen by id.
#pragma once

#include "calculators/FormRegistry.h"
#include "tests/common/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace formtest_a {

using SavedChoices = CalculatorForm::SavedChoices;

// Constructed, handed its saved choices, initialised; not shown unless `show`.
inline std::unique_ptr<CalculatorForm> openForm(int catalogueId, const SavedChoices& saved = {}, bool show = false)
{
    std::unique_ptr<CalculatorForm> form = CreateCalculatorForm(catalogueId);
    if (!form)
        return form;
    FormOpening opening;
    opening.savedChoices = saved;
    PrepareCalculatorForm(*form, opening);
    form->create();
    if (show) {
        form->show();
        QApplication::processEvents();
    }
    return form;
}

// The entries of list `id`, in list order.
inline QStringList entries(const CalculatorForm& form, int id)
{
    QStringList names;
    if (const auto* combo = form.item<QComboBox>(id))
        for (int i = 0; i < combo->count(); ++i)
            names << combo->itemText(i);
    return names;
}

inline SavedChoices copyBack(const CalculatorForm& form)
{
    SavedChoices saved{};
    saved.fill(-7); // slots the form does not use keep this
    form.CopyBackSavedChoices(saved);
    return saved;
}

// Replaces an edit box's text by typing: select all, then one key press per character.
inline void type(CalculatorForm& form, int id, const QString& text)
{
    auto* edit = form.item<QLineEdit>(id);
    ASSERT_NE(edit, nullptr) << "no edit box " << id;
    edit->selectAll();
    if (text.isEmpty()) {
        QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
        QApplication::sendEvent(edit, &del);
    }
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, c.toUpper().unicode(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(edit, &press);
    }
    ASSERT_EQ(edit->text(), text);
}

// One step of a case, written as the command-line tool takes them: "ID=text" types into an edit
// box, "ID=#N" picks entry N of a list, "ID=on"/"ID=off" sets a check box, "calculate", "reset".
inline void apply(CalculatorForm& form, const QString& step)
{
    if (step == QLatin1String("calculate")) {
        ASSERT_TRUE(form.sendCommand(cmd::Calculate));
        return;
    }
    if (step == QLatin1String("reset")) {
        ASSERT_TRUE(form.sendCommand(cmd::Reset));
        return;
    }
    const qsizetype equals = step.indexOf(QLatin1Char('='));
    ASSERT_GT(equals, 0) << step.toStdString();
    const int id = step.left(equals).toInt();
    const QString value = step.mid(equals + 1);
    if (form.item<QComboBox>(id)) {
        ASSERT_TRUE(value.startsWith(QLatin1Char('#'))) << step.toStdString();
        ASSERT_TRUE(form.pickListEntry(id, value.mid(1).toInt())) << step.toStdString();
    } else if (auto* check = form.item<QCheckBox>(id)) {
        if (check->isChecked() != (value == QLatin1String("on")))
            check->click();
    } else {
        type(form, id, value);
    }
}

inline void applyAll(CalculatorForm& form, const QStringList& steps)
{
    for (const QString& step : steps) {
        apply(form, step);
        if (testing::Test::HasFatalFailure())
            return;
    }
}

// Taps the pad key that sends `c`, in the middle of its cell. The form must be shown.
inline void tapPad(CalculatorForm& form, char c)
{
    CNumberPad* pad = form.numberPad();
    ASSERT_NE(pad, nullptr);
    for (int k = 0; k < CNumberPad::kKeyCount; ++k) {
        if (pad->KeyChar(k) != c)
            continue;
        const QPointF at = pad->KeyRects()[std::size_t(k)].toRect().center();
        QMouseEvent press(QEvent::MouseButtonPress, at, pad->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(pad, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, pad->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(pad, &release);
        return;
    }
    FAIL() << "no key for " << c;
}

// One case of a form: saved choices handed in, steps in order, then what items show and what the
// form hands back. A file's rows go through onForm(), which names the form they run on.
struct Case {
    const char* name; // becomes the test's name
    QStringList steps;
    std::vector<std::pair<int, const char*>> shows; // item id, its text after the steps
    SavedChoices saved{};
    std::vector<int> savedBack{}; // the first slots as the form hands them back; empty: not looked at
    int catalogueId = -1;
};

inline void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

struct CaseName {
    std::string operator()(const testing::TestParamInfo<Case>& info) const { return info.param.name; }
};

// The rows of one form, for INSTANTIATE_TEST_SUITE_P(Form, FormCase, ValuesIn(onForm(id, {...}))).
inline std::vector<Case> onForm(int catalogueId, std::vector<Case> rows)
{
    for (Case& row : rows)
        row.catalogueId = catalogueId;
    return rows;
}

class FormCase : public testing::TestWithParam<Case> {};

} // namespace formtest_a
