// Every id a registered form declares or routes in its message map names a control of the right
// kind in the form's template: a mistyped id would otherwise leave item() null and the form silent.
#include "calculators/FormRegistry.h"
#include "catalogue/QuorvaneDoc.h"
#include "resources/DialogGroups.h"
#include "resources/Resources.h"
#include "tests/common/TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::Notify;

std::vector<int> registeredIds()
{
    std::vector<int> ids;
    for (int id = 0; id < CQuorvaneDoc::kEntryCount; ++id)
        if (FindCalculatorForm(id))
            ids.push_back(id);
    return ids;
}

class RegistryIds : public testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        entry = FindCalculatorForm(GetParam());
        ASSERT_NE(entry, nullptr);
        form = CreateCalculatorForm(GetParam());
        ASSERT_NE(form, nullptr);
        // The form's own template: one of resources/, or the one a score form lays out.
        tpl = &form->dialogTemplate();
        ASSERT_FALSE(tpl->controls.empty()) << entry->formClass << " has no template " << entry->templateId;
    }

    // The control `id` names in the template, checked to be one of `kinds`.
    void expectKind(int id, std::initializer_list<ControlKind> kinds, const char* what)
    {
        const ControlTemplate* control = tpl->control(id);
        ASSERT_NE(control, nullptr) << entry->formClass << ": " << what << " " << id << " is not in template "
                                    << tpl->id;
        bool fits = false;
        for (ControlKind kind : kinds)
            fits = fits || control->kind == kind;
        EXPECT_TRUE(fits) << entry->formClass << ": " << what << " " << id << " is a control of kind "
                          << int(control->kind);
    }

    const CalculatorFormEntry* entry = nullptr;
    const platform::DialogTemplate* tpl = nullptr;
    std::unique_ptr<CalculatorForm> form;
};

TEST_P(RegistryIds, DeclaredIdsNameControlsOfTheirKind)
{
    EXPECT_EQ(form->dialogTemplate().id, entry->templateId);
    const auto& declaration = form->declaration();
    if (declaration.numberPad != 0) // a score form has none: it would cover rows
        expectKind(declaration.numberPad, {ControlKind::Custom}, "number pad");
    if (const ControlTemplate* pad = tpl->control(declaration.numberPad)) {
        EXPECT_EQ(pad->className, dialogs::kNumberPad);
    }
    for (int id : declaration.padTargets)
        expectKind(id, {ControlKind::Edit, ControlKind::DateTimePicker}, "pad target");
    for (const auto& list : declaration.unitLists)
        expectKind(list.listId, {ControlKind::ComboBox}, "unit list");
    for (const auto& list : declaration.switchedUnitLists) {
        expectKind(list.listId, {ControlKind::ComboBox}, "switched unit list");
        expectKind(list.choiceList, {ControlKind::ComboBox}, "choice list of a switched unit list");
        EXPECT_FALSE(list.records.empty()) << entry->formClass << ": switched unit list " << list.listId;
    }
    for (const auto& input : form->inputs()) {
        expectKind(input.edit, {ControlKind::Edit}, "input");
        if (input.unitList != 0)
            expectKind(input.unitList, {ControlKind::ComboBox}, "unit list of an input");
        for (int result : input.feeds)
            expectKind(result, {ControlKind::Static, ControlKind::Edit}, "result fed by an input");
    }
}

TEST_P(RegistryIds, TemplateIdsAreDistinctAndNoCommand)
{
    const int commands[] = {cmd::Calculate, cmd::Exit,    cmd::FormInterpretation,
                            cmd::Reset,     cmd::Working, cmd::CopyResult};
    std::vector<int> seen;
    for (const ControlTemplate& control : tpl->controls) {
        if (control.id == platform::kNoId)
            continue;
        EXPECT_EQ(std::count(seen.begin(), seen.end(), control.id), 0)
            << entry->formClass << ": id " << control.id << " twice in template " << tpl->id;
        EXPECT_EQ(std::count(std::begin(commands), std::end(commands), control.id), 0)
            << entry->formClass << ": id " << control.id << " is a command of the form menu";
        seen.push_back(control.id);
    }
}

TEST_P(RegistryIds, MessageMapRowsNameControlsOfTheirKind)
{
    for (const platform::MessageMap* map = form->GetMessageMap(); map; map = map->base()) {
        for (const platform::MessageEntry& row : map->entries()) {
            if (row.type != platform::MessageEntry::Type::Notification)
                continue; // commands come from the menus, not the template
            switch (row.code) {
            case Notify::Clicked:
                expectKind(row.id, {ControlKind::CheckBox, ControlKind::Button}, "clicked handler of");
                break;
            case Notify::SelChange:
                expectKind(row.id, {ControlKind::ComboBox, ControlKind::ListBox}, "selection handler of");
                break;
            case Notify::EditChange:
                expectKind(row.id, {ControlKind::Edit, ControlKind::ComboBox}, "edit handler of");
                break;
            case Notify::DateTimeChange:
                expectKind(row.id, {ControlKind::DateTimePicker}, "date handler of");
                break;
            default:
                expectKind(row.id,
                           {ControlKind::Static, ControlKind::Edit, ControlKind::ComboBox,
                            ControlKind::CheckBox, ControlKind::Button, ControlKind::DateTimePicker,
                            ControlKind::ListBox, ControlKind::ListView, ControlKind::Picture,
                            ControlKind::Custom},
                           "handler of");
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Forms, RegistryIds, testing::ValuesIn(registeredIds()),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return testsupport::calculatorTestName(info.param);
                         });

} // namespace
