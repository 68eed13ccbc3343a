#include "tests/forms/FormTestSupport.h"

namespace formtest {

TEST_P(FormCase, ShowsAndHandsBack)
{
    const Case& c = GetParam();
    std::unique_ptr<CalculatorForm> form = openForm(c.catalogueId, c.saved);
    ASSERT_NE(form, nullptr) << "no form for id " << c.catalogueId;
    applyAll(*form, c.steps);
    if (HasFatalFailure())
        return;
    for (const auto& [id, text] : c.shows)
        EXPECT_EQ(form->itemText(id), QString::fromUtf8(text)) << "item " << id;
    const SavedChoices back = copyBack(*form);
    for (std::size_t k = 0; k < c.savedBack.size(); ++k)
        EXPECT_EQ(back[k], c.savedBack[k]) << "slot " << k;
    // The form uses no further slot.
    if (!c.savedBack.empty() && c.savedBack.size() < back.size()) {
        EXPECT_EQ(back[c.savedBack.size()], -7) << "slot " << c.savedBack.size();
    }
}

} // namespace formtest

namespace {

struct FormClass {
    int catalogueId;
    const char* className;
    int templateId;
    const char* caption;
    int numberPad;
};

void PrintTo(const FormClass& f, std::ostream* os)
{
    *os << f.className;
}

class RenalFormClass : public testing::TestWithParam<FormClass> {};

TEST_P(RenalFormClass, OpensItsTemplate)
{
    const FormClass& f = GetParam();
    auto form = formtest::openForm(f.catalogueId);
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->GetRuntimeClass()->className, f.className);
    EXPECT_EQ(form->dialogTemplate().id, f.templateId);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8(f.caption));
    EXPECT_EQ(form->numberPadId(), f.numberPad);
    EXPECT_EQ(form->item(f.numberPad), form->numberPad());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, RenalFormClass,
    testing::Values(FormClass{2, "CCockCroftDlg", 202, "Cockroft to Estimate Clearence", 1021},
                    FormClass{12, "CMeasuredCreatClearence", 215, "Measured Creatinine Clearence", 1051},
                    FormClass{13, "CFENa", 217, "Fractional Excretion of Sodium", 1131},
                    FormClass{15, "CMicroalbuminuria", 218, "Microalbuminuria", 1051},
                    FormClass{17, "CLevey", 220, "Glomerular Filtration Rate", 1021},
                    FormClass{18, "CLevey4Var", 221, "Glomerular Filtration Rate", 1021},
                    FormClass{20, "CAgeCalculator", 232, " ", 1173}),
    [](const testing::TestParamInfo<FormClass>& info) { return std::string(info.param.className); });

} // namespace
