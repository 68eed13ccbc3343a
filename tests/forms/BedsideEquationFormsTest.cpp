// The equations of the last catalogue slots on their forms: what the hint line says when a choice
// is not made or an equation does not hold for the patient, and that the result then stays empty,
// says so, or shows with "Check the inputs" beside it.
#include "resources/NewEquationIds.h"
#include "tests/forms/FormTestSupport.h"

#include <algorithm>

namespace {

using namespace formtest;
using Kind = CalculatorForm::HintKind;

QString step(int id, const char* text)
{
    return QString::number(id) + QLatin1Char('=') + QString::fromUtf8(text);
}

struct HintRow {
    const char* name;
    int form;
    QStringList steps;
    int item; // what the hint is about
    Kind kind;
    const char* starts;                               // the hint's first words
    std::vector<std::pair<int, const char*>> shows{}; // result fields and their text
    int doubted = 0;                                  // a result whose category says to check
};

void PrintTo(const HintRow& row, std::ostream* os)
{
    *os << row.name;
}

// No values carried in from other tests' forms: each case is its own patient.
class BedsideHints : public testing::TestWithParam<HintRow> {
protected:
    void SetUp() override { SessionPatient().clear(); }
    void TearDown() override { SessionPatient().clear(); }
};

TEST_P(BedsideHints, NamedInTheHintLine)
{
    const HintRow& row = GetParam();
    auto form = openForm(row.form);
    ASSERT_NE(form, nullptr);
    applyAll(*form, row.steps + QStringList{QStringLiteral("calculate")});
    const auto& hints = form->hints();
    EXPECT_TRUE(std::any_of(hints.begin(), hints.end(), [&](const CalculatorForm::Hint& h) {
        return h.item == row.item && h.kind == row.kind && h.text.startsWith(QString::fromUtf8(row.starts));
    })) << (hints.empty() ? std::string("no hint") : hints.front().text.toStdString());
    for (const auto& [field, text] : row.shows)
        EXPECT_EQ(form->itemText(field), QString::fromUtf8(text)) << "field " << field;
    if (row.doubted) {
        const auto shown = form->shownCategories();
        const auto line =
            std::find_if(shown.begin(), shown.end(), [&](const auto& c) { return c.first == row.doubted; });
        ASSERT_NE(line, shown.end());
        EXPECT_EQ(line->second.text, QStringLiteral("Check the inputs"));
    }
}

namespace kf = idc::CKidneyFailureRisk;
namespace ek = idc::CEkfc;
namespace ch = idc::CChildrenGfr;
namespace fw = idc::CFreeWaterDeficit;
namespace wi = idc::CWinterFormula;

const QStringList kKfre{step(kf::Age, "60"), step(kf::Sex, "#0"), step(kf::Egfr, "30"), step(kf::Acr, "300")};
const QStringList kChild{step(ch::Age, "10"), step(ch::Height, "140"), step(ch::Creatinine, "53")};
const QStringList kWater{step(fw::Weight, "70"), step(fw::Age, "40"), step(fw::Sex, "#0"),
                         step(fw::Sodium, "160")};

INSTANTIATE_TEST_SUITE_P(
    Forms, BedsideHints,
    testing::Values(HintRow{"KfreRegionNotPicked",
                            45,
                            kKfre,
                            kf::Region,
                            Kind::Missing,
                            "Region is not picked",
                            {{kf::TwoYear, ""}, {kf::FiveYear, ""}}},
                    HintRow{"KfreEgfrOutsideThePopulation",
                            45,
                            {step(kf::Age, "60"), step(kf::Sex, "#0"), step(kf::Egfr, "75"),
                             step(kf::Acr, "300"), step(kf::Region, "#0")},
                            kf::Egfr,
                            Kind::Implausible,
                            "The equation is for eGFR below 60",
                            {{kf::FiveYear, "0.2"}},
                            kf::FiveYear},
                    HintRow{"KfreChild",
                            45,
                            {step(kf::Age, "16"), step(kf::Sex, "#0"), step(kf::Egfr, "30"),
                             step(kf::Acr, "300"), step(kf::Region, "#0")},
                            kf::Age,
                            Kind::Implausible,
                            "Age",
                            {},
                            kf::TwoYear},
                    HintRow{"EkfcUnderTwo",
                            46,
                            {step(ek::Age, "1.5"), step(ek::Sex, "#0"), step(ek::Creatinine, "30")},
                            ek::Age,
                            Kind::NotApplicable,
                            "EKFC holds from 2 years",
                            {{ek::Egfr, ""}}},
                    HintRow{"ChildSexOnlyForU25",
                            47,
                            kChild,
                            ch::Sex,
                            Kind::Missing,
                            "Sex is not picked: CKiD U25",
                            {{ch::Schwartz, "96.4"}, {ch::U25, ""}}},
                    HintRow{"ChildAdultSchwartzNotShown",
                            47,
                            {step(ch::Age, "20"), step(ch::Sex, "#0"), step(ch::Height, "175"),
                             step(ch::Creatinine, "88.4")},
                            ch::Schwartz,
                            Kind::NotApplicable,
                            "Bedside Schwartz holds for ages 1 to 17",
                            {{ch::Schwartz, ""}, {ch::U25, "88.9"}}},
                    HintRow{"WaterInfusateNotPicked",
                            48,
                            kWater,
                            fw::Infusate,
                            Kind::Missing,
                            "Infusate is not picked",
                            {{fw::Deficit, "6.0"}, {fw::Change, ""}}},
                    HintRow{"WaterNoDeficit",
                            48,
                            {step(fw::Weight, "70"), step(fw::Age, "40"), step(fw::Sex, "#0"),
                             step(fw::Sodium, "120"), step(fw::Infusate, "#4")},
                            fw::Deficit,
                            Kind::NotApplicable,
                            "No free water deficit",
                            {{fw::Deficit, "Not applicable"}, {fw::Change, "9.14"}}},
                    HintRow{"WaterAdultSex",
                            48,
                            {step(fw::Weight, "70"), step(fw::Age, "40"), step(fw::Sodium, "160")},
                            fw::Sex,
                            Kind::Missing,
                            "Sex is not picked",
                            {{fw::TotalBodyWater, ""}, {fw::Deficit, ""}}},
                    HintRow{"WinterHco3NotLow",
                            49,
                            {step(wi::Bicarbonate, "24")},
                            wi::Expected,
                            Kind::NotApplicable,
                            "Winter's formula is for a metabolic acidosis",
                            {{wi::Expected, "N/A"}, {wi::Range, "Not applicable"}}}),
    [](const testing::TestParamInfo<HintRow>& info) { return std::string(info.param.name); });

// A child's body water needs no sex: the form does not ask for one under 18.
TEST(BedsideForms, FreeWaterChildWithoutSex)
{
    SessionPatient().clear();
    auto form = openForm(48);
    applyAll(*form, {step(fw::Weight, "20"), step(fw::Age, "8"), step(fw::Sodium, "158"),
                     step(fw::Infusate, "#0"), "calculate"});
    EXPECT_EQ(form->itemText(fw::TotalBodyWater), QStringLiteral("12.0"));
    EXPECT_EQ(form->itemText(fw::Change), QStringLiteral("-12.15"));
    EXPECT_TRUE(form->hints().empty()) << form->hints().front().text.toStdString();
}

// Reset empties the boxes and puts the usual target back.
TEST(BedsideForms, FreeWaterResetKeepsTheTarget)
{
    auto form = openForm(48);
    EXPECT_EQ(form->itemText(fw::Target), QStringLiteral("140"));
    applyAll(*form, kWater + QStringList{step(fw::Target, "145"), QStringLiteral("calculate"),
                                         QStringLiteral("reset")});
    EXPECT_EQ(form->itemText(fw::Target), QStringLiteral("140"));
    EXPECT_EQ(form->itemText(fw::Sodium), QString());
}

} // namespace
