#include "calculators/CCockCroftDlg.h"

#include "formulas/History.h"
#include "formulas/InputHints.h"
#include "formulas/Patient.h"
#include "resources/BodySizeIds.h"
#include "resources/NewEquationIds.h"
#include "resources/RenalIds.h"
#include "tests/forms/FormTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <algorithm>

namespace ctl = idc::CCockCroftDlg;

namespace {

using namespace formtest;

constexpr int kId = 2;

// Steps: 1037 age, 1010 weight, 1039 creatinine, 1040 weight unit, 1041 creatinine unit, 1047 gender,
// 2001 weight used, 2002 ideal weight, 2003 its unit.
INSTANTIATE_TEST_SUITE_P(
    Cockcroft, FormCase,
    testing::ValuesIn(onForm(
        kId,
        {
            // No sex is assumed: without a pick there is no result.
            Case{"NoSexPickedNoResult", {"1037=40", "1010=70", "1039=100", "calculate"}, {{ctl::Result, ""}}},
            Case{"MalePicked",
                 {"1037=40", "1010=70", "1039=100", "1047=#0", "calculate"},
                 {{ctl::Result, "86"}}},
            Case{"FemaleUsesOnePointZeroThree",
                 {"1037=40", "1010=70", "1039=100", "1047=#1", "calculate"},
                 {{ctl::Result, "72"}}},
            Case{"CreatinineInMgPerDl",
                 {"1047=#0", "1037=60", "1010=80", "1039=1.2", "1041=#2", "calculate"},
                 {{ctl::Result, "74"}}},
            Case{"PoundsAndMgPerDl",
                 {"1047=#0", "1037=40", "1010=154", "1040=#1", "1039=1.13", "1041=#2", "calculate"},
                 {{ctl::Result, "86"}},
                 {},
                 {1, 2, 0, 0}},
            // No one is 150: the formula's negative clearance is not shown.
            Case{"AgeAbove130IsImpossible",
                 {"1047=#0", "1037=150", "1010=70", "1039=100", "calculate"},
                 {{ctl::Result, ""}}},
            // A required input missing: the old result does not stay beside it.
            Case{"EmptyCreatinineEmptiesResult",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "calculate", "1039=", "calculate"},
                 {{ctl::Result, ""}}},
            Case{"ZeroWeightEmptiesResult",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "calculate", "1010=0", "calculate"},
                 {{ctl::Result, ""}}},
            // Age 0 would give (140 - 0) x weight: it is missing too.
            Case{"EmptyAgeEmptiesResult",
                 {"1047=#0", "1010=70", "1039=100", "calculate"},
                 {{ctl::Result, ""}}},
            // Picking a unit only stores it; the shown result waits for the next Calculate.
            Case{"UnitPickDoesNotRecompute",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "calculate", "1040=#1"},
                 {{ctl::Result, "86"}, {ctl::WeightUnits, "lb"}}},
            Case{"ResetEmptiesFieldsKeepsLists",
                 {"1037=40", "1010=154", "1040=#1", "1039=100", "1047=#1", "calculate", "reset"},
                 {{ctl::Age, ""},
                  {ctl::Weight, ""},
                  {ctl::Creatinine, ""},
                  {ctl::Result, ""},
                  {ctl::WeightUnits, "lb"},
                  {ctl::Gender, "Female"}}},
            // Slot 0 weight unit, slot 1 creatinine unit.
            Case{"SavedUnitsShownAndUsed",
                 {"1047=#0", "1037=40", "1010=154", "1039=1.13", "calculate"},
                 {{ctl::WeightUnits, "lb"}, {ctl::CreatinineUnits, "mg/dl"}, {ctl::Result, "86"}},
                 {1, 2},
                 {1, 2, 0, 0}},
            Case{"PickedUnitsHandedBack",
                 {"1040=#0", "1041=#3"},
                 {{ctl::CreatinineUnits, "mg/l"}},
                 {1, 2},
                 {0, 3, 0, 0}},
            Case{"ForeignSavedUnitsFallBack",
                 {},
                 {{ctl::WeightUnits, "kg"}, {ctl::CreatinineUnits, "umol/l"}},
                 {2, 4, 3, 2},
                 {0, 0, 0, 0}},
            // Slot 2 the weight used, slot 3 the ideal weight's unit.
            Case{"SavedWeightChoiceShownAndUsed",
                 {"1047=#0", "1037=60", "1010=220.46", "1039=100", "2002=155.57", "calculate"},
                 {{ctl::WeightUsed, "Adjusted"}, {ctl::IdealWeightUnits, "lb"}, {ctl::Result, "81"}},
                 {1, 0, 2, 1},
                 {1, 0, 2, 1}},
            Case{"PickedWeightChoiceHandedBack",
                 {"2001=#1", "2003=#1"},
                 {{ctl::WeightUsed, "Ideal"}},
                 {},
                 {0, 0, 1, 1}},
            // Files from before the choice hold 0 there: the actual weight, as the form always did.
            Case{"UnsavedChoiceIsTheActualWeight",
                 {"1047=#0", "1037=40", "1010=70", "1039=100", "2002=50", "calculate"},
                 {{ctl::WeightUsed, "Actual"}, {ctl::IdealWeightUnits, "kg"}, {ctl::Result, "86"}},
                 {0, 0, 0, 0}},
            Case{"IdealWeightTyped",
                 {"1047=#0", "1037=60", "1010=100", "1039=100", "2001=#1", "2002=70.566", "calculate"},
                 {{ctl::Result, "69"}}},
            Case{"ResetEmptiesTheIdealWeightKeepsTheChoice",
                 {"1047=#0", "1037=60", "1010=100", "1039=100", "2001=#2", "2002=70", "calculate", "reset"},
                 {{ctl::IdealWeight, ""}, {ctl::Result, ""}, {ctl::WeightUsed, "Adjusted"}}},
        })),
    CaseName{});

TEST(CockcroftFormOpening, SexListOpensUnpicked)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    auto* gender = form->item<QComboBox>(ctl::Gender);
    ASSERT_NE(gender, nullptr);
    EXPECT_EQ(gender->count(), 2);
    EXPECT_EQ(gender->currentIndex(), -1);
    EXPECT_EQ(form->itemText(ctl::Result), QString());
}

// The new controls take their place in the Tab order after the sex, and are named for a reader.
TEST(CockcroftFormOpening, WeightChoiceAndIdealWeightAreInTabOrderAndNamed)
{
    auto form = openForm(kId);
    ASSERT_NE(form, nullptr);
    std::vector<int> order;
    for (QWidget* widget : form->tabChain())
        for (const int id : {int(ctl::Age), int(ctl::Weight), int(ctl::WeightUnits), int(ctl::Creatinine),
                             int(ctl::CreatinineUnits), int(ctl::Gender), int(ctl::WeightUsed),
                             int(ctl::IdealWeight), int(ctl::IdealWeightUnits), int(ctl::Result)})
            if (widget == form->item(id))
                order.push_back(id);
    EXPECT_EQ(order, (std::vector<int>{ctl::Age, ctl::Weight, ctl::WeightUnits, ctl::Creatinine,
                                       ctl::CreatinineUnits, ctl::Gender, ctl::WeightUsed, ctl::IdealWeight,
                                       ctl::IdealWeightUnits, ctl::Result}));
    EXPECT_EQ(form->item(ctl::WeightUsed)->accessibleName(), QStringLiteral("Weight used"));
    EXPECT_EQ(form->item(ctl::IdealWeight)->accessibleName(), QStringLiteral("Ideal weight"));
    EXPECT_EQ(entries(*form, ctl::WeightUsed), (QStringList{"Actual", "Ideal", "Adjusted"}));
}

// The ideal weight a form calculated for the patient, carried into the ideal weight box.
class CockcroftIdealWeight : public testing::Test {
protected:
    void SetUp() override
    {
        SessionPatient().clear();
        SessionPatient().sharing = true;
    }
    void TearDown() override
    {
        SessionPatient().clear();
        SessionHistory().clear();
    }

    static QString step(int id, const char* text)
    {
        return QString::number(id) + QLatin1Char('=') + QString::fromUtf8(text);
    }
    static QString from()
    {
        const PatientValue* value = SessionPatient().find(PatientKind::IdealWeight);
        return value ? QStringLiteral("from %1, %2")
                           .arg(value->source, value->time.toString(QStringLiteral("HH:mm")))
                     : QString();
    }
    static std::unique_ptr<CalculatorForm> cockcroft(int weightUsed)
    {
        auto form = openForm(kId, SavedChoices{0, 0, weightUsed, 0});
        applyAll(*form, {"1047=#0", "1037=60", "1010=100", "1039=100"});
        return form;
    }
};

TEST_F(CockcroftIdealWeight, PredictedWeightFillsTheBoxMarkedAndTheIdealChoiceUsesIt)
{
    namespace pbw = idc::CPredictedBodyWeight;
    auto predicted = openForm(27);
    ASSERT_NE(predicted, nullptr);
    applyAll(*predicted, {step(pbw::Sex, "#0"), step(pbw::Height, "175"), "calculate"});
    ASSERT_EQ(predicted->itemText(pbw::Predicted).trimmed(), QStringLiteral("70.6"));

    auto form = cockcroft(1);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->itemText(ctl::IdealWeight), QStringLiteral("70.6"));
    ASSERT_TRUE(from().startsWith(QStringLiteral("from Predicted Body Weight, "))) << from().toStdString();
    EXPECT_EQ(form->carriedFrom(ctl::IdealWeight), from());
    QWidget* box = form->item(ctl::IdealWeight);
    EXPECT_EQ(box->toolTip(), from());
    EXPECT_TRUE(box->accessibleDescription().contains(from())) << box->accessibleDescription().toStdString();
    EXPECT_FALSE(box->styleSheet().isEmpty()) << "no visible mark";

    apply(*form, "calculate");
    // 0.984 ml/min per kg of the 70.6 kg, not of the 100 kg typed.
    EXPECT_EQ(form->itemText(ctl::Result), QStringLiteral("69"));
    EXPECT_TRUE(form->copyRecordText().contains(QStringLiteral("Weight used: Ideal 70.6 kg\n")))
        << form->copyRecordText().toStdString();
    EXPECT_TRUE(form->lastWorking().lines().contains(QStringLiteral("Weight used: ideal 70.6 kg")));
    // The history row and the record an export writes name it too.
    ASSERT_FALSE(SessionHistory().isEmpty());
    EXPECT_TRUE(SessionHistory().rows().back().inputs.contains(QStringLiteral("Weight used Ideal 70.6 kg")))
        << SessionHistory().rows().back().inputs.toStdString();
    const std::vector<CopyRecord::Value>& inputs = form->resultRecord().copy.inputs;
    EXPECT_TRUE(std::any_of(inputs.begin(), inputs.end(), [](const CopyRecord::Value& v) {
        return v.label == QLatin1String("Weight used") && v.value == QLatin1String("Ideal 70.6 kg");
    }));
}

TEST_F(CockcroftIdealWeight, IdealBodyWeightInPoundsFillsTheBoxInItsUnitAndAdjustedUsesIt)
{
    namespace ibw = idc::CIdealBodyWeight;
    auto ideal = openForm(14);
    ASSERT_NE(ideal, nullptr);
    // Robinson, a man of 175 cm: 51.65 + 1.85 x 8.9 in = 68.1 kg, shown in lb.
    applyAll(*ideal, {step(ibw::Gender, "#0"), step(ibw::Height, "175"), step(ibw::ResultWeightUnits, "#1"),
                      "calculate"});
    const QString pounds = ideal->itemText(ibw::Result).trimmed();
    ASSERT_FALSE(pounds.isEmpty());

    auto form = cockcroft(2);
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(from().startsWith(QStringLiteral("from Ideal Body Weight, "))) << from().toStdString();
    EXPECT_EQ(form->carriedFrom(ctl::IdealWeight), from());
    const double kg = form->itemText(ctl::IdealWeight).toDouble();
    EXPECT_NEAR(kg, pounds.toDouble() / 2.2046, 0.05) << "the box shows kg, the unit its list shows";
    apply(*form, "calculate");
    EXPECT_FALSE(form->itemText(ctl::Result).isEmpty());
    const QString record = form->copyRecordText();
    EXPECT_TRUE(record.contains(QStringLiteral("Weight used: Adjusted "))) << record.toStdString();
}

TEST_F(CockcroftIdealWeight, NoIdealWeightKnownEmptiesTheResultWithAHint)
{
    for (const int choice : {1, 2}) {
        SCOPED_TRACE(choice);
        auto form = cockcroft(choice);
        ASSERT_NE(form, nullptr);
        apply(*form, "calculate");
        EXPECT_EQ(form->itemText(ctl::Result), QString()) << "never the actual weight instead";
        const auto& hints = form->hints();
        const auto hint = std::find_if(hints.begin(), hints.end(), [](const CalculatorForm::Hint& h) {
            return h.item == ctl::IdealWeight;
        });
        ASSERT_NE(hint, hints.end());
        EXPECT_EQ(hint->kind, CalculatorForm::HintKind::Missing);
        EXPECT_TRUE(hint->text.contains(QStringLiteral("no ideal weight is known")))
            << hint->text.toStdString();
        EXPECT_TRUE(form->hintLine()->text().contains(QStringLiteral("no ideal weight is known")));
        // A shown result that the new choice cannot give goes too.
        apply(*form, "2001=#0");
        apply(*form, "calculate");
        EXPECT_EQ(form->itemText(ctl::Result), QStringLiteral("98"));
        apply(*form, QStringLiteral("2001=#%1").arg(choice));
        apply(*form, "calculate");
        EXPECT_EQ(form->itemText(ctl::Result), QString());
    }
}

// The ideal weight box counts only while the weight chosen needs it: with the actual weight it is
// neither checked nor named, whatever it holds.
struct IdealBoxCase {
    const char* name;
    int weightUsed; // slot 2: 0 actual, 1 ideal, 2 adjusted
    const char* ideal;
    const char* result;
    CalculatorForm::HintKind kind; // of the hint about the box, if `hinted`
    bool hinted;
    bool checkTheInputs; // the category line doubts the result
};

void PrintTo(const IdealBoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class CockcroftIdealBox : public testing::TestWithParam<IdealBoxCase> {
protected:
    void SetUp() override { SessionPatient().sharing = false; }
    void TearDown() override
    {
        SessionPatient().sharing = true;
        SessionHistory().clear();
    }
};

TEST_P(CockcroftIdealBox, IsReadOnlyForTheWeightsThatUseIt)
{
    const IdealBoxCase& c = GetParam();
    auto form = openForm(kId, SavedChoices{0, 0, c.weightUsed, 0});
    ASSERT_NE(form, nullptr);
    applyAll(*form, {"1047=#0", "1037=60", "1010=100", "1039=100",
                     QStringLiteral("2002=") + QString::fromUtf8(c.ideal)});
    // Leaving the box checks its range at once; the box not read says nothing then either.
    QFocusEvent left(QEvent::FocusOut);
    QApplication::sendEvent(form->item(ctl::IdealWeight), &left);
    if (!c.hinted) {
        EXPECT_TRUE(form->hints().empty()) << form->hints().front().text.toStdString();
    }
    apply(*form, "calculate");
    EXPECT_EQ(form->itemText(ctl::Result), QString::fromUtf8(c.result));
    const auto& hints = form->hints();
    const auto hint = std::find_if(hints.begin(), hints.end(), [](const CalculatorForm::Hint& h) {
        return h.item == ctl::IdealWeight || h.other == ctl::IdealWeight;
    });
    if (c.hinted) {
        ASSERT_NE(hint, hints.end());
        EXPECT_EQ(hint->kind, c.kind) << hint->text.toStdString();
        EXPECT_EQ(std::count_if(hints.begin(), hints.end(),
                                [](const CalculatorForm::Hint& h) { return h.item == ctl::IdealWeight; }),
                  1)
            << "one hint says what is wrong with the box";
        if (hint->kind != c.kind || c.kind != CalculatorForm::HintKind::Missing) {
            EXPECT_FALSE(form->hintLine()->toolTip().contains(QStringLiteral("no ideal weight is known")))
                << form->hintLine()->toolTip().toStdString();
        }
    } else {
        EXPECT_TRUE(hints.empty()) << hints.front().text.toStdString();
        EXPECT_TRUE(form->hintLine()->text().isEmpty()) << form->hintLine()->text().toStdString();
        if (c.weightUsed == 0) {
            EXPECT_FALSE(form->copyRecordText().contains(QStringLiteral("Ideal weight")))
                << form->copyRecordText().toStdString();
        }
    }
    const auto categories = form->shownCategories();
    const bool doubted = std::any_of(categories.begin(), categories.end(), [](const auto& shown) {
        return shown.second.text == CheckTheInputsText();
    });
    EXPECT_EQ(doubted, c.checkTheInputs);
    if (!QString::fromUtf8(c.result).isEmpty()) {
        EXPECT_FALSE(categories.empty());
    }
}

using Kind = CalculatorForm::HintKind;
INSTANTIATE_TEST_SUITE_P(
    Cockcroft, CockcroftIdealBox,
    testing::Values(
        // Male, 60 years, 100 kg, creatinine 100 umol/l: 98 ml/min with the actual weight.
        IdealBoxCase{"ActualIgnoresWords", 0, "abc", "98", Kind::NotANumber, false, false},
        IdealBoxCase{"ActualIgnoresAnImplausibleWeight", 0, "600", "98", Kind::Implausible, false, false},
        IdealBoxCase{"ActualIgnoresAnImpossibleWeight", 0, "-5", "98", Kind::Impossible, false, false},
        IdealBoxCase{"ActualIgnoresAZero", 0, "0", "98", Kind::Missing, false, false},
        IdealBoxCase{"IdealRefusesWords", 1, "abc", "", Kind::NotANumber, true, false},
        IdealBoxCase{"IdealNeedsTheWeight", 1, "", "", Kind::Missing, true, false},
        IdealBoxCase{"AdjustedRefusesWords", 2, "12abc", "", Kind::NotANumber, true, false},
        IdealBoxCase{"AdjustedRefusesAnImpossibleWeight", 2, "800", "", Kind::Impossible, true, false},
        // 600 kg above the actual 100: the adjusted weight is the actual one, and the result is doubted.
        IdealBoxCase{"AdjustedDoubtsAnImplausibleWeight", 2, "600", "98", Kind::Implausible, true, true},
        IdealBoxCase{"AdjustedWithAPlausibleWeight", 2, "70", "81", Kind::Missing, false, false}),
    [](const testing::TestParamInfo<IdealBoxCase>& info) { return std::string(info.param.name); });

} // namespace
