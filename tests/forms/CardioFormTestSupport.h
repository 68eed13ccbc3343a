// Driving the haematology, cardiopulmonary and energy forms through their widgets, offscreen, on
// the frame's fixture (temporary settings and device folders, message boxes recorded).
#pragma once

#include "tests/forms/FormTestSupport.h"
#include "tests/forms/FrameFixture.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QStringList>
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace cardioforms {

using frametest::SavedChoices;
using Slots = std::vector<std::int32_t>;

// Opens catalogue entry `Id` as the calculator list does; the forms live until the test ends.
template <class Form, int Id> class FormFixture : public frametest::FrameFixture {
protected:
    Form* open(const SavedChoices& saved = {})
    {
        std::unique_ptr<CalculatorForm> form = frametest::FrameFixture::open(Id, saved);
        auto* typed = dynamic_cast<Form*>(form.get());
        EXPECT_NE(typed, nullptr) << "catalogue id " << Id << " opens another form";
        if (typed)
            m_forms.push_back(std::move(form));
        return typed;
    }

private:
    std::vector<std::unique_ptr<CalculatorForm>> m_forms;
};

// Table rows name their test.
struct RowName {
    template <class Param> std::string operator()(const ::testing::TestParamInfo<Param>& info) const
    {
        return info.param.name;
    }
};

// Typing and list entries as every form test has them.
using formtest::entries;
using formtest::type;

// The user picks entry `index` of list `id`.
inline void pick(CalculatorForm& form, int id, int index)
{
    ASSERT_TRUE(form.pickListEntry(id, index)) << "list " << id << " has no entry " << index;
}

inline QString text(const CalculatorForm& form, int id)
{
    return form.itemText(id);
}

inline void calculate(CalculatorForm& form)
{
    ASSERT_TRUE(form.sendCommand(cmd::Calculate));
}

inline void reset(CalculatorForm& form)
{
    ASSERT_TRUE(form.sendCommand(cmd::Reset));
}

// What the opener copies back into an entry whose slots all held `unused`.
inline SavedChoices savedBack(const CalculatorForm& form, std::int32_t unused = -7)
{
    SavedChoices saved{};
    saved.fill(unused);
    form.CopyBackSavedChoices(saved);
    return saved;
}

// Only the slots the form uses; the ones after them must come back as they were.
inline Slots usedSlotsBack(const CalculatorForm& form)
{
    constexpr std::int32_t kUntouched = -7;
    const SavedChoices saved = savedBack(form, kUntouched);
    const auto used = saved.begin() + form.savedSlotCount();
    EXPECT_TRUE(std::all_of(used, saved.end(), [](std::int32_t v) { return v == kUntouched; }))
        << "the form writes a slot it does not use";
    return {saved.begin(), used};
}

// Control `id` gets the focus; true when the number pad then types into it.
inline bool padFollows(CalculatorForm& form, int id)
{
    QWidget* widget = form.item(id);
    if (!widget || !form.numberPad())
        return false;
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(widget, &in);
    return form.numberPad()->Target() == widget;
}

} // namespace cardioforms
