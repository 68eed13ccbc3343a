/*
 * Estimates kidney function in children and young adults by two equations, bedside Schwartz and
 * CKiD U25, from age, sex, height and creatinine. OnCalculate makes one formula call, keeps its
 * under-two condition in m_underTwo, adds hints and then shows both results. The category function
 * given to both results in the constructor reads that flag, so the flag has to be set before the
 * results are shown.
 */
#include "calculators/CChildrenGfr.h"

#include "calculators/FormRegistry.h"

#include "formulas/ChildrenGfr.h"
#include "resources/NewEquationIds.h"

namespace ctl = idc::CChildrenGfr;

const platform::RuntimeClass CChildrenGfr::classCChildrenGfr{"CChildrenGfr", 0xFFFF,
                                                             &platform::Dialog::classDialog, nullptr};

namespace {
// The registration refers to the class object, which is why it stands below it.
const FormRegistration registration(CChildrenGfr::classCChildrenGfr, &makeForm<CChildrenGfr>);
} // namespace

const platform::RuntimeClass* CChildrenGfr::GetRuntimeClass() const
{
    return &classCChildrenGfr;
}

CChildrenGfr::CChildrenGfr(QWidget* parent)
    : EquationForm(264, parent)
{
    // Under 2 years a normal GFR is lower than the KDIGO stages assume: no stage is drawn.
    const auto stage = [this](double gfr) -> std::optional<Category> {
        // Read through the captured form at the time of the call, so one function serves both
        // results and follows the latest calculation. The note takes the place of a stage; the GFR
        // figure itself is still shown.
        if (m_underTwo)
            return Category{QStringLiteral("Under 2 years: no KDIGO G stage"), Severity::Note};
        return GfrCategory(gfr);
    };
    declare({
        .numberPad = ctl::NumberPad,
        .padTargets = {ctl::Age, ctl::Height, ctl::Creatinine},
        .unitLists = {{ctl::HeightUnit, height}, {ctl::CreatinineUnit, creatinine}},
        .savedSlots = {height, creatinine},
        .inputs =
            {
                {.edit = ctl::Age,
                 .label = QStringLiteral("Age"),
                 .feeds = {ctl::Schwartz, ctl::U25},
                 .plausible = &plausible::kAge},
                {.edit = ctl::Height,
                 .unitList = ctl::HeightUnit,
                 .label = QStringLiteral("Height"),
                 .feeds = {ctl::Schwartz, ctl::U25},
                 .plausible = &plausible::kHeight},
                {.edit = ctl::Creatinine,
                 .unitList = ctl::CreatinineUnit,
                 .label = QStringLiteral("Creatinine"),
                 .feeds = {ctl::Schwartz, ctl::U25},
                 .plausible = &plausible::kSerumCreatinine},
            },
        .results =
            {
                {.field = ctl::Schwartz,
                 .label = QStringLiteral("Bedside Schwartz"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = stage},
                {.field = ctl::U25,
                 .label = QStringLiteral("CKiD U25"),
                 .unit = QStringLiteral("ml/min/1.73m2"),
                 .category = stage},
            },
        .choices = {{ctl::Sex, QStringLiteral("Sex"), PatientKind::Sex}},
    });
}

void CChildrenGfr::OnInitForm()
{
    fillSexList(ctl::Sex);
}

void CChildrenGfr::OnCalculate()
{
    // Bedside Schwartz needs no sex: only CKiD U25 waits for one.
    const Sex picked = SexOfPick(listSelection(ctl::Sex));
    // A missing sex goes on to the formula as Sex::None and does not end the calculation, so the
    // Schwartz result can still appear.
    const FormulaResult out = ChildrenGfr(
        {
            .age = fieldText(ctl::Age),
            .sex = picked,
            .height = fieldText(ctl::Height),
            .heightUnit = height.selectedUnit,
            .creatinine = fieldText(ctl::Creatinine),
            .creatinineUnit = creatinine.selectedUnit,
        },
        working());
    // Set before showResult, or a child of 1 calculated after one of 10 could be given a stage
    // from the older flag.
    m_underTwo = out.has(ChildrenGfrCondition::UnderTwo);
    // The hint about sex is left out when the formula already gives a reason why U25 does not
    // apply, because picking a sex would not help then.
    if (picked == Sex::None && out[ChildrenGfrResult::U25].why.isEmpty())
        addHint(ctl::Sex, HintKind::Missing, tr("Sex is not picked: CKiD U25 needs Male or Female."));
    if (!out[ChildrenGfrResult::Schwartz].why.isEmpty())
        addHint(ctl::Schwartz, HintKind::NotApplicable, out[ChildrenGfrResult::Schwartz].why);
    // Each equation carries its own reason, so one can be ruled out while the other gives a
    // result.
    if (!out[ChildrenGfrResult::U25].why.isEmpty())
        addHint(ctl::U25, HintKind::NotApplicable, out[ChildrenGfrResult::U25].why);
    showResult(ctl::Schwartz, out[ChildrenGfrResult::Schwartz]);
    showResult(ctl::U25, out[ChildrenGfrResult::U25]);
}

void CChildrenGfr::OnReset()
{
    // The flag belongs to the age being cleared. The sex and unit picks stay.
    m_underTwo = false;
    clearFields({ctl::Age, ctl::Height, ctl::Creatinine, ctl::Schwartz, ctl::U25});
}
