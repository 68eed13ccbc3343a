// Drives a real calculator form offscreen the way a user does: opened through the registry as the
// calculator list opens it, typed into key by key, units picked, commands chosen by id.
#pragma once

#include "calculators/FormDriver.h"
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

namespace formtest {

using SavedChoices = CalculatorForm::SavedChoices;

// Opened as the calculator list opens it; not shown unless `show`.
inline std::unique_ptr<CalculatorForm> openForm(int catalogueId, const SavedChoices& saved = {},
                                                bool show = false)
{
    std::unique_ptr<CalculatorForm> form = FormDriver::open(catalogueId, saved);
    if (form && show) {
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

// Replaces an edit box's text by typing: select all, delete, then one key press per character.
inline void type(CalculatorForm& form, int id, const QString& text)
{
    ASSERT_NE(form.item<QLineEdit>(id), nullptr) << "no edit box " << id;
    ASSERT_EQ(FormDriver(form, FormDriver::Typing::Keys).apply(QString::number(id) + QLatin1Char('=') + text),
              QString());
    ASSERT_EQ(form.itemText(id), text);
}

// One step of a case, written as the command-line tool takes them (FormDriver::apply), with the
// text typed key by key.
inline void apply(CalculatorForm& form, const QString& step)
{
    ASSERT_EQ(FormDriver(form, FormDriver::Typing::Keys).apply(step), QString()) << step.toStdString();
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
        QMouseEvent release(QEvent::MouseButtonRelease, at, pad->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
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

} // namespace formtest
