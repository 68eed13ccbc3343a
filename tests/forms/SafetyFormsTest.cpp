// What every form now guarantees about the numbers it shows: a result whose required input is
// missing is empty and the input is named; a result shown is re-expressed when its unit is picked;
// the age calculator computes with the dates its pickers show.
#include "calculators/CAgeCalculator.h"
#include "platform/ui/DatePickerEdit.h"
#include "tests/common/TestSupport.h"
#include "tests/forms/FormTestSupport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QTest>
#include <algorithm>
#include <string_view>

namespace {

using namespace formtest;

// A form filled with a patient, one of its inputs then emptied (or given a 0): the results it feeds
// are empty, the others still show, and the hint names the input.
struct MissingRow {
    const char* name;
    int form;
    QStringList patient;           // steps that give every result
    int input;                     // the input then emptied
    std::vector<int> emptied;      // results that are then empty
    std::vector<int> stillShown{}; // results that still show a number
};

void PrintTo(const MissingRow& row, std::ostream* os)
{
    *os << row.name;
}

// Each case is its own patient: nothing carried in from an earlier form.
class RequiredInputs : public testing::TestWithParam<MissingRow> {
protected:
    void SetUp() override { SessionPatient().clear(); }
    void TearDown() override { SessionPatient().clear(); }
};

TEST_P(RequiredInputs, AMissingInputEmptiesWhatItFeedsAndIsNamed)
{
    const MissingRow& row = GetParam();
    for (const char* missing : {"", "0", "none"}) {
        SCOPED_TRACE(testing::Message() << "input " << row.input << " = \"" << missing << "\"");
        auto form = openForm(row.form);
        ASSERT_NE(form, nullptr);
        applyAll(*form, row.patient + QStringList{QStringLiteral("calculate")});
        for (const int id : row.emptied)
            ASSERT_FALSE(form->itemText(id).isEmpty()) << "the patient gives result " << id;
        applyAll(*form, {QStringLiteral("%1=%2").arg(row.input).arg(QLatin1String(missing)),
                         QStringLiteral("calculate")});
        for (const int id : row.emptied)
            EXPECT_EQ(form->itemText(id), QString()) << "result " << id;
        // Letters are refused in an optional box too: what it enters stays empty.
        const bool refused = row.emptied.empty() && std::string_view(missing) == "none";
        for (const int id : row.stillShown) {
            if (!refused) {
                EXPECT_FALSE(form->itemText(id).isEmpty()) << "result " << id;
            }
        }
        const auto& hints = form->hints();
        const bool named = std::any_of(hints.begin(), hints.end(), [&](const CalculatorForm::Hint& h) {
            return h.item == row.input && (h.kind == CalculatorForm::HintKind::Missing ||
                                           h.kind == CalculatorForm::HintKind::NotANumber);
        });
        if (refused) {
            for (const int id : row.stillShown)
                EXPECT_EQ(form->itemText(id), QString()) << "result " << id;
            EXPECT_TRUE(named);
            continue;
        }
        EXPECT_EQ(named, !row.emptied.empty());
        if (row.emptied.empty()) {
            for (const int id : row.stillShown)
                EXPECT_NE(form->itemText(id), QStringLiteral("N/A")) << "an optional input counts as 0";
        }
    }
}

const QStringList kBmi{"1010=70", "1012=175"};
const QStringList kCockcroft{"1047=#0", "1037=40", "1010=70", "1039=100"};
const QStringList kAnc{"1048=4500", "1049=60", "1050=5"};
const QStringList kUrinaryGap{"1062=40", "1063=30", "1064=60"};
const QStringList kSerumGap{"1076=140", "1075=104", "1074=24"};
const QStringList kGradient{"1084=#1", "1085=#1", "1077=90", "1078=40"}; // mmHg, room air
const QStringList kEnergy{"1092=#0", "1089=30", "1090=70", "1091=175"};
const QStringList kCalcium{"1089=2.0", "1090=30"};
const QStringList kClearance{"1121=1440", "1122=10000", "1123=100"};
const QStringList kFena{"1089=140", "1090=70", "1091=200", "1092=5000"};
const QStringList kMicro{"1089=0.03", "1090=100"};
const QStringList kOsmolar{"1089=140", "1090=5", "1091=5", "1093=300"};
const QStringList kGfr6{"1097=#0", "1089=60", "1090=88.4", "1091=20", "1093=40"};
const QStringList kGfr4{"1097=#0", "1089=60", "1090=88.4"};
const QStringList kQtc{"1089=0.4", "1090=0.8"};
const QStringList kBloodLoss{"1089=45", "1091=30", "1090=70"};
const QStringList kFick{"1091=15", "1090=98", "1092=70"};

// The table of required inputs, row by row.
const QStringList kKfre{"2001=60", "2002=#0", "2003=30", "2004=300", "2006=#0"};
const QStringList kEkfc{"2001=60", "2002=#0", "2003=88.4"};
const QStringList kChildren{"2001=10", "2002=#0", "2003=140", "2005=53"};
const QStringList kFreeWater{"2001=70", "2003=40", "2004=#0", "2005=160", "2007=#0"};
const QStringList kWinter{"2001=12", "2002=30", "2003=#1"};

INSTANTIATE_TEST_SUITE_P(
    Forms, RequiredInputs,
    testing::Values(
        MissingRow{"BmiWeight", 0, kBmi, 1010, {1110}}, MissingRow{"BmiHeight", 0, kBmi, 1012, {1110}},
        MissingRow{"BsaWeight", 1, kBmi, 1010, {1034}}, MissingRow{"BsaHeight", 1, kBmi, 1012, {1034}},
        MissingRow{"CockcroftAge", 2, kCockcroft, 1037, {1046}},
        MissingRow{"CockcroftWeight", 2, kCockcroft, 1010, {1046}},
        MissingRow{"CockcroftCreatinine", 2, kCockcroft, 1039, {1046}},
        MissingRow{"AncWbc", 3, kAnc, 1048, {1061}}, MissingRow{"AncPolys", 3, kAnc, 1049, {1061}},
        MissingRow{"AncBandsMayBeEmpty", 3, kAnc, 1050, {}, {1061}},
        MissingRow{"UrinaryGapNa", 4, kUrinaryGap, 1062, {1072}},
        MissingRow{"UrinaryGapK", 4, kUrinaryGap, 1063, {1072}},
        MissingRow{"UrinaryGapCl", 4, kUrinaryGap, 1064, {1072}},
        MissingRow{"SerumGapNa", 5, kSerumGap, 1076, {1072}},
        MissingRow{"SerumGapCl", 5, kSerumGap, 1075, {1072}},
        MissingRow{"SerumGapHco3", 5, kSerumGap, 1074, {1072}},
        MissingRow{"GradientPaO2", 6, kGradient, 1077, {1087}},
        MissingRow{"GradientPaCO2", 6, kGradient, 1078, {1087}},
        MissingRow{"GradientFiO2", 6, kGradient, 1080, {1087}},
        MissingRow{"GradientRq", 6, kGradient, 1081, {1087}},
        MissingRow{"GradientAltitudeMayBeZero", 6, kGradient, 1079, {}, {1087}},
        MissingRow{"EnergyAge", 7, kEnergy, 1089, {1096}},
        MissingRow{"EnergyWeight", 7, kEnergy, 1090, {1096}},
        MissingRow{"EnergyHeight", 7, kEnergy, 1091, {1096}},
        MissingRow{"EnergyCorrection", 7, kEnergy, 1093, {1096}},
        MissingRow{"CalciumCalcium", 8, kCalcium, 1089, {1117}},
        MissingRow{"CalciumAlbumin", 8, kCalcium, 1090, {1117}},
        MissingRow{"SodiumProteinSodium", 9, {"1089=130", "1090=80"}, 1089, {1117}},
        MissingRow{"SodiumProteinProtein", 9, {"1089=130", "1090=80"}, 1090, {1117}},
        MissingRow{"SodiumLipidTriglyceride", 10, {"1089=130", "1090=20"}, 1090, {1117}},
        MissingRow{"SodiumGlucoseSodium", 11, {"1089=130", "1090=30"}, 1089, {1117}},
        MissingRow{"SodiumGlucoseGlucose", 11, {"1089=130", "1090=30"}, 1090, {1117}},
        MissingRow{"ClearanceTime", 12, kClearance, 1120, {1125}},
        MissingRow{"ClearanceVolume", 12, kClearance, 1121, {1125}},
        MissingRow{"ClearanceUrinary", 12, kClearance, 1122, {1125}},
        MissingRow{"ClearancePlasma", 12, kClearance, 1123, {1125}},
        // Without a BSA the clearance shows, in ml/min.
        MissingRow{"ClearanceBsaMayBeEmpty", 12, kClearance, 1124, {}, {1125}},
        MissingRow{"FenaPlasmaNa", 13, kFena, 1089, {1130}},
        MissingRow{"FenaUrinaryNa", 13, kFena, 1090, {1130}},
        MissingRow{"FenaPlasmaCreatinine", 13, kFena, 1091, {1130}},
        MissingRow{"FenaUrinaryCreatinine", 13, kFena, 1092, {1130}},
        MissingRow{"IdealWeightHeight", 14, {"1092=#0", "1089=175"}, 1089, {1133}},
        MissingRow{"MicroAlbumin", 15, kMicro, 1089, {1135}},
        MissingRow{"MicroCreatinine", 15, kMicro, 1090, {1135}},
        MissingRow{"OsmolarSodium", 16, kOsmolar, 1089, {1137, 1138}},
        MissingRow{"OsmolarNitrogen", 16, kOsmolar, 1090, {1137, 1138}},
        MissingRow{"OsmolarGlucose", 16, kOsmolar, 1091, {1137, 1138}},
        MissingRow{"OsmolarMeasuredKeepsTheCalculated", 16, kOsmolar, 1093, {1138}, {1137}},
        MissingRow{"Gfr6Age", 17, kGfr6, 1089, {1144}}, MissingRow{"Gfr6Creatinine", 17, kGfr6, 1090, {1144}},
        MissingRow{"Gfr6Nitrogen", 17, kGfr6, 1091, {1144}},
        MissingRow{"Gfr6Albumin", 17, kGfr6, 1093, {1144}}, MissingRow{"Gfr4Age", 18, kGfr4, 1089, {1144}},
        MissingRow{"Gfr4Creatinine", 18, kGfr4, 1090, {1144}}, MissingRow{"QtcQt", 19, kQtc, 1089, {1146}},
        MissingRow{"QtcRr", 19, kQtc, 1090, {1146}},
        MissingRow{"BloodLossStartingHct", 21, kBloodLoss, 1089, {1092}},
        MissingRow{"BloodLossAllowableHct", 21, kBloodLoss, 1091, {1092}},
        MissingRow{"BloodLossWeight", 21, kBloodLoss, 1090, {1092}},
        MissingRow{"FickVo2", 22, kFick, 1089, {1093}}, MissingRow{"FickHb", 22, kFick, 1091, {1093}},
        MissingRow{"FickSaO2", 22, kFick, 1090, {1093}}, MissingRow{"FickSvO2", 22, kFick, 1092, {1093}},
        MissingRow{"KfreEgfr", 45, kKfre, 2003, {2007, 2008}},
        MissingRow{"KfreAcr", 45, kKfre, 2004, {2007, 2008}},
        MissingRow{"EkfcCreatinine", 46, kEkfc, 2003, {2005}},
        MissingRow{"ChildrenHeight", 47, kChildren, 2003, {2007, 2008}},
        MissingRow{"FreeWaterSodium", 48, kFreeWater, 2005, {2008, 2009, 2010}},
        // Without a target the body water and the change per litre still show.
        MissingRow{"FreeWaterTarget", 48, kFreeWater, 2006, {2009}, {2008, 2010}},
        MissingRow{"WinterHco3", 49, kWinter, 2001, {2004, 2006, 2007}}),
    [](const testing::TestParamInfo<MissingRow>& info) { return std::string(info.param.name); });

// No sex is assumed: each sex list opens unpicked, and until it is picked the results it decides
// stay empty and the hint line says so. A pick then gives the result.
struct SexRow {
    const char* name;
    int form;
    int sexList;
    QStringList patient; // every input but the sex
    int result;
};

void PrintTo(const SexRow& row, std::ostream* os)
{
    *os << row.name;
}

class SexNotPicked : public testing::TestWithParam<SexRow> {
protected:
    void SetUp() override { SessionPatient().clear(); }
    void TearDown() override { SessionPatient().clear(); }
};

TEST_P(SexNotPicked, NoResultUntilPicked)
{
    const SexRow& row = GetParam();
    auto form = openForm(row.form);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->item<QComboBox>(row.sexList)->currentIndex(), -1) << "opens unpicked";
    applyAll(*form, row.patient + QStringList{QStringLiteral("calculate")});
    EXPECT_EQ(form->itemText(row.result), QString());
    const auto& hints = form->hints();
    EXPECT_TRUE(std::any_of(hints.begin(), hints.end(), [&](const CalculatorForm::Hint& h) {
        return h.item == row.sexList && h.kind == CalculatorForm::HintKind::Missing &&
               h.text.startsWith(QLatin1String("Sex is not picked"));
    }));
    applyAll(*form, {QStringLiteral("%1=#1").arg(row.sexList), QStringLiteral("calculate")});
    EXPECT_FALSE(form->itemText(row.result).isEmpty());
    EXPECT_TRUE(form->hints().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Forms, SexNotPicked,
    testing::Values(SexRow{"Cockcroft", 2, 1047, {"1037=40", "1010=70", "1039=100"}, 1046},
                    SexRow{"BasalEnergy", 7, 1092, {"1089=30", "1090=70", "1091=175"}, 1096},
                    SexRow{"IdealWeight", 14, 1092, {"1089=175"}, 1133},
                    SexRow{"Gfr6", 17, 1097, kGfr6.mid(1), 1144},
                    SexRow{"Gfr4", 18, 1097, kGfr4.mid(1), 1144},
                    SexRow{"Ekfc", 46, 2002, {"2001=60", "2003=88.4"}, 2005}),
    [](const testing::TestParamInfo<SexRow>& info) { return std::string(info.param.name); });

// Every edit box of every form is declared once, in screen order, with a label.
TEST(InputDeclarations, EveryEditBoxIsDeclaredOnceWithALabel)
{
    for (int id = 0; FindCalculatorForm(id); ++id) {
        auto form = openForm(id);
        ASSERT_NE(form, nullptr);
        std::vector<int> declared;
        std::vector<int> results;
        for (const CalculatorForm::InputSpec& input : form->inputs()) {
            declared.push_back(input.edit);
            results.insert(results.end(), input.feeds.begin(), input.feeds.end());
            EXPECT_FALSE(input.label.isEmpty()) << "form " << id << " input " << input.edit;
            if (input.unitList != 0) {
                EXPECT_NE(form->item<QComboBox>(input.unitList), nullptr) << "form " << id;
            }
        }
        // The edit boxes in resource order, less the results that are edit boxes.
        std::vector<int> boxes;
        for (const platform::Dialog::Control& control : form->controls()) {
            const auto* edit = qobject_cast<const QLineEdit*>(control.widget.data());
            const int item = control.tpl->id;
            if (edit && !edit->isReadOnly() &&
                std::find(results.begin(), results.end(), item) == results.end())
                boxes.push_back(item);
        }
        std::sort(boxes.begin(), boxes.end());
        std::vector<int> sortedDeclared = declared;
        std::sort(sortedDeclared.begin(), sortedDeclared.end());
        EXPECT_EQ(sortedDeclared, boxes) << "form " << id;
    }
}

// Every list, check box and date picker that is no unit list is declared as a choice with a label,
// so the copy record names it: a result depends on each of them.
TEST(InputDeclarations, EveryChoiceIsDeclaredForTheCopyRecord)
{
    for (int id = 0; FindCalculatorForm(id); ++id) {
        auto form = openForm(id);
        ASSERT_NE(form, nullptr);
        std::vector<int> unitLists;
        for (const CalculatorForm::InputSpec& input : form->inputs())
            unitLists.push_back(input.unitList);
        for (const CalculatorForm::ResultSpec& result : form->results())
            unitLists.push_back(result.unitList);
        std::vector<int> expected;
        for (const platform::Dialog::Control& control : form->controls()) {
            const QWidget* widget = control.widget.data();
            const bool choice = qobject_cast<const QComboBox*>(widget) ||
                                qobject_cast<const QCheckBox*>(widget) ||
                                qobject_cast<const QDateTimeEdit*>(widget);
            const int item = control.tpl->id;
            if (choice && std::find(unitLists.begin(), unitLists.end(), item) == unitLists.end())
                expected.push_back(item);
        }
        std::vector<int> declared;
        for (const CalculatorForm::ChoiceSpec& c : form->choices()) {
            declared.push_back(c.control);
            EXPECT_FALSE(c.label.isEmpty()) << "form " << id << " choice " << c.control;
        }
        std::sort(expected.begin(), expected.end());
        std::sort(declared.begin(), declared.end());
        EXPECT_EQ(declared, expected) << "form " << id;
    }
}

// A result list picked while a result shows re-expresses it; an empty result stays empty.
struct ResultListRow {
    const char* name;
    int form;
    QStringList steps; // ends with the result shown
    int list;
    int entry;
    int result;
    const char* before;
    const char* after;
};

void PrintTo(const ResultListRow& row, std::ostream* os)
{
    *os << row.name;
}

class ResultLists : public testing::TestWithParam<ResultListRow> {};

TEST_P(ResultLists, APickReExpressesTheShownResult)
{
    const ResultListRow& row = GetParam();
    auto form = openForm(row.form);
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->pickListEntry(row.list, row.entry));
    EXPECT_EQ(form->itemText(row.result), QString()) << "an empty result stays empty";
    ASSERT_TRUE(form->pickListEntry(row.list, 0));
    applyAll(*form, row.steps + QStringList{QStringLiteral("calculate")});
    ASSERT_EQ(form->itemText(row.result), QString::fromUtf8(row.before));
    ASSERT_TRUE(form->pickListEntry(row.list, row.entry));
    EXPECT_EQ(form->itemText(row.result), QString::fromUtf8(row.after));
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ResultLists,
    testing::Values(
        ResultListRow{"MeasuredClearance",
                      12,
                      {"1121=1440", "1122=10000", "1123=100", "1124=2"},
                      1128,
                      1,
                      1125,
                      "100.0 ",
                      "86.0 "},
        ResultListRow{"CorrectedCalcium", 8, {"1089=2.0", "1090=30"}, 1094, 1, 1117, "2.20 ", "8.80 "},
        ResultListRow{
            "GradientInKpa", 6, {"1084=#1", "1085=#1", "1077=90", "1078=40"}, 1088, 1, 1087, "1.3", "10"},
        ResultListRow{
            "QtcInMs", 19, {"1092=#1", "1094=#1", "1089=400", "1090=800"}, 1095, 1, 1146, "0.447", "447.21"},
        ResultListRow{"BasalEnergyInKcal",
                      7,
                      {"1092=#0", "1089=30", "1090=70", "1091=175"},
                      1097,
                      1,
                      1096,
                      "7100",
                      "1696"}),
    [](const testing::TestParamInfo<ResultListRow>& info) { return std::string(info.param.name); });

// Digits typed into a month shown as a name pick the month by number, from the keyboard and the pad.
class MonthDigits : public testing::TestWithParam<bool> {};

TEST_P(MonthDigits, PickTheMonthByNumber)
{
    const bool pad = GetParam();
    auto form = openForm(20, {}, true);
    QApplication::setActiveWindow(form.get());
    auto* birth = form->item<platform::DatePickerEdit>(1169);
    ASSERT_NE(birth, nullptr);
    ASSERT_TRUE(birth->displayFormat().contains(QLatin1String("MMMM")))
        << "the long date shows the month's name";
    birth->setDate(QDate(2001, 5, 31));
    birth->setFocus();
    ASSERT_TRUE(testsupport::waitFor([&] { return birth->hasFocus(); }));
    birth->setCurrentSection(QDateTimeEdit::MonthSection);
    const auto typeDigits = [&](const char* digits) {
        for (const char* d = digits; *d; ++d) {
            if (pad)
                tapPad(*form, *d);
            else
                QTest::keyClick(birth, *d);
        }
    };
    typeDigits("3");
    EXPECT_EQ(birth->date(), QDate(2001, 3, 31));
    typeDigits("12");
    EXPECT_EQ(birth->date(), QDate(2001, 12, 31));
    typeDigits("2");
    EXPECT_EQ(birth->date(), QDate(2001, 2, 28)) << "the day is kept within the month";
    typeDigits("10");
    EXPECT_EQ(birth->date(), QDate(2001, 10, 28));
    EXPECT_EQ(birth->currentSection(), QDateTimeEdit::MonthSection);
}

INSTANTIATE_TEST_SUITE_P(Input, MonthDigits, testing::Bool(), [](const testing::TestParamInfo<bool>& info) {
    return std::string(info.param ? "NumberPad" : "Keyboard");
});

// Text typed into a picker that is not yet a date is taken (or dropped) before Calculate reads it, so
// the age is that of the dates the pickers show.
TEST(AgePickers, CalculateUsesTheDatesShown)
{
    auto form = openForm(20, {}, true);
    auto* birth = form->item<platform::DatePickerEdit>(1169);
    auto* current = form->item<platform::DatePickerEdit>(1170);
    QApplication::setActiveWindow(form.get());
    birth->setDate(QDate(2000, 1, 1));
    current->setDate(QDate(2000, 1, 9));
    current->setFocus();
    ASSERT_TRUE(testsupport::waitFor([&] { return current->hasFocus(); }));
    current->setCurrentSection(QDateTimeEdit::YearSection);
    QTest::keyClick(current, Qt::Key_Backspace);
    QTest::keyClicks(current, QStringLiteral("19"));
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(current->text(), current->dateTime().toString(current->displayFormat()))
        << "the picker shows its date";
    const double birthDays = platform::VariantDate::fromDateTime(birth->dateTime()).days;
    const double currentDays = platform::VariantDate::fromDateTime(current->dateTime()).days;
    EXPECT_EQ(form->itemText(1172), AgeText(birthDays, currentDays));
}

} // namespace
