// The working of every computation: its result line states exactly the text the computation
// returns, asking for the working changes no result, and inputs read as 0 are marked.
#include "formulas/AbsoluteNeutrophilCount.h"
#include "formulas/AgeBetweenDates.h"
#include "formulas/AlbuminCorrectedAnionGap.h"
#include "formulas/AlbuminCreatinineRatio.h"
#include "formulas/AllowableBloodLoss.h"
#include "formulas/AlveolarArterialGradient.h"
#include "formulas/BasalEnergyExpenditure.h"
#include "formulas/BodyMassIndex.h"
#include "formulas/BodySurfaceArea.h"
#include "formulas/ChildrenGfr.h"
#include "formulas/CkdEpi2021.h"
#include "formulas/CockcroftGault.h"
#include "formulas/CorrectedCalcium.h"
#include "formulas/CorrectedSodiumGlucose.h"
#include "formulas/CorrectedSodiumLipids.h"
#include "formulas/CorrectedSodiumProtein.h"
#include "formulas/CystatinGfr.h"
#include "formulas/Ekfc.h"
#include "formulas/EquationSupport.h"
#include "formulas/FickCardiacOutput.h"
#include "formulas/FractionalExcretionSodium.h"
#include "formulas/FractionalExcretionUrea.h"
#include "formulas/FreeWaterDeficit.h"
#include "formulas/IdealBodyWeight.h"
#include "formulas/KidneyFailureRisk.h"
#include "formulas/Mdrd4.h"
#include "formulas/Mdrd6.h"
#include "formulas/MeanArterialPressure.h"
#include "formulas/MeasuredCreatinineClearance.h"
#include "formulas/MifflinStJeor.h"
#include "formulas/OsmolarGap.h"
#include "formulas/PaO2FiO2Ratio.h"
#include "formulas/PredictedBodyWeight.h"
#include "formulas/QTcBazett.h"
#include "formulas/QTcFormulas.h"
#include "formulas/SerumAnionGap.h"
#include "formulas/UrinaryAnionGap.h"
#include "formulas/WinterFormula.h"
#include "formulas/WorkingSteps.h"
#include "tests/common/TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// One computation with its inputs; returns the shown texts (one per result field), writing its
// working when given one.
struct Case {
    const char* name;
    std::function<QStringList(Working*)> run;
};

std::ostream& operator<<(std::ostream& os, const Case& c)
{
    return os << c.name;
}

QStringList one(const FormulaResult& single)
{
    return single.text() ? QStringList{*single.text()} : QStringList{};
}

// The shown texts of a computation with several results, empty ones left out.
QStringList shown(std::initializer_list<QString> texts)
{
    QStringList all;
    for (const QString& t : texts)
        if (!t.isEmpty())
            all << t;
    return all;
}

const Case kCases[] = {
    {"BMI", [](Working* w) { return one(BodyMassIndex(S("154"), 1, S("69"), 1, w)); }},
    {"BSA Dubois", [](Working* w) { return one(BodySurfaceArea(S("70"), 0, S("175"), 0, 0, w)); }},
    {"BSA Haycock", [](Working* w) { return one(BodySurfaceArea(S("80"), 0, S("180"), 0, 1, w)); }},
    {"BSA Mosteller", [](Working* w) { return one(BodySurfaceArea(S("70"), 0, S("175"), 0, 2, w)); }},
    {"IBW", [](Working* w) { return QStringList{IdealBodyWeight(S("175"), 0, Sex::Male, 1, w).shown()}; }},
    {"Age", [](Working* w) { return QStringList{AgeText(1000.0, 1201.0, w).shown()}; }},
    {"Cockcroft",
     [](Working* w) {
         return one(CockcroftClearance({S("40"), S("154"), S("1.13"), 1, 2, Sex::Male}, w));
     }},
    {"Measured clearance",
     [](Working* w) {
         return QStringList{
             MeasuredClearance({S("24"), S("1440"), S("10000"), S("100"), S("2"), 0, 0, 1}, w).shown()};
     }},
    {"Six-variable GFR",
     [](Working* w) {
         return QStringList{
             SixVariableGfr({S("60"), S("1.0"), S("15"), S("4.0"), 2, 1, 0, 0, 1, Sex::Female, true}, w)
                 .shown()};
     }},
    {"Four-variable GFR",
     [](Working* w) {
         return QStringList{FourVariableGfr({S("60"), S("88.4"), 0, Sex::Female, true}, w).shown()};
     }},
    {"FENa",
     [](Working* w) {
         return QStringList{
             FractionalExcretionOfSodium({S("140"), S("2.26"), S("70"), S("5000"), 2, 0}, w).shown()};
     }},
    {"ACR",
     [](Working* w) {
         return QStringList{AlbuminCreatinineRatio({S("3"), S("10"), 2, 1}, w).shown()};
     }},
    {"Serum anion gap",
     [](Working* w) { return QStringList{SerumAnionGap(u"140", u"104", u"24", w).shown()}; }},
    {"Urinary anion gap",
     [](Working* w) { return QStringList{UrinaryAnionGap(u"60", u"30", u"120", w).shown()}; }},
    {"Osmolar gap",
     [](Working* w) {
         const FormulaResult t = PlasmaOsmolarGap({S("140"), S("14"), S("90"), S("300"), 0, 1, 0, 1}, w);
         return QStringList{t.shown(PlasmaOsmolarGapResult::Calculated),
                            t.shown(PlasmaOsmolarGapResult::Gap)};
     }},
    {"Corrected Na glucose",
     [](Working* w) { return QStringList{CorrectedSodiumGlucose(u"130", u"540", 1, w).shown()}; }},
    {"Corrected Na lipid",
     [](Working* w) { return QStringList{CorrectedSodiumLipid(u"130", u"20", 0, w).shown()}; }},
    {"Corrected Na protein",
     [](Working* w) { return QStringList{CorrectedSodiumProtein(u"130", u"12", 1, w).shown()}; }},
    {"Corrected calcium",
     [](Working* w) { return QStringList{CorrectedCalciumAlbumin(u"8", 1, u"3", 1, 1, w).shown()}; }},
    {"ANC", [](Working* w) { return one(AbsoluteNeutrophilCount(u"4500", u"60", u"5", w)); }},
    {"Blood loss",
     [](Working* w) {
         return QStringList{AllowableBloodLoss({S("45"), S("30"), S("154"), 1, 0}, w).shown()};
     }},
    {"A-a gradient mmHg",
     [](Working* w) {
         return QStringList{
             AlveolarArterialGradient({S("12"), 0, S("5.3"), 0, S("5280"), 1, S("21"), S("0.8"), 1}, w)
                 .shown()};
     }},
    {"A-a gradient negative",
     [](Working* w) {
         return QStringList{
             AlveolarArterialGradient({S("100"), 1, S("40"), 1, S("0"), 0, S("21"), S("0.8"), 1}, w).shown()};
     }},
    {"QTc",
     [](Working* w) {
         return QStringList{CorrectedQT({S("400"), 1, S("800"), 1, 2}, w).shown()};
     }},
    {"Basal energy",
     [](Working* w) {
         return QStringList{
             BasalEnergyExpenditure({S("30"), S("154"), 1, S("69"), 1, Sex::Male, S("1.2"), 1}, w).shown()};
     }},
    {"Fick",
     [](Working* w) {
         return QStringList{
             CardiacOutputFick({S("250"), S("150"), 1, S("98"), S("65"), FickMode::Absolute, S("")}, w)
                 .shown()};
     }},
    {"Fick per m2",
     [](Working* w) {
         return QStringList{
             CardiacOutputFick({S("200"), S("15"), 0, S("98"), S("70"), FickMode::PerSquareMetre, S("2.2")},
                               w)
                 .shown()};
     }},
    // The newer calculators, with their catalogue rows' worked values.
    {"CKD-EPI 2021",
     [](Working* w) {
         return QStringList{CkdEpi2021({S("60"), Sex::Male, S("1.0"), 2}, w).shown()};
     }},
    {"Cystatin C",
     [](Working* w) {
         const FormulaResult out = CystatinGfr({S("60"), Sex::Male, S("1.0"), S("88.4"), 0}, w);
         return shown({out.shown(CystatinGfrResult::Cystatin), out.shown(CystatinGfrResult::Combined)});
     }},
    {"QTc four formulas",
     [](Working* w) {
         const FormulaResult out = QTcFormulas({S("400"), 1, S("75"), QString(), 0}, w);
         return shown({out.shown(QTcFormulasResult::Bazett), out.shown(QTcFormulasResult::Fridericia),
                       out.shown(QTcFormulasResult::Framingham), out.shown(QTcFormulasResult::Hodges)});
     }},
    {"Mifflin",
     [](Working* w) {
         return QStringList{MifflinStJeor({S("60"), 0, S("165"), 0, S("40"), Sex::Female, 1}, w).shown()};
     }},
    {"Predicted body weight",
     [](Working* w) {
         const FormulaResult out = PredictedBodyWeight({S("165"), 0, Sex::Female, S("80"), 0, 0}, w);
         return shown(
             {out.shown(PredictedBodyWeightResult::Predicted), out.shown(PredictedBodyWeightResult::Tidal6),
              out.shown(PredictedBodyWeightResult::Tidal8), out.shown(PredictedBodyWeightResult::Adjusted)});
     }},
    {"Anion gap albumin",
     [](Working* w) {
         const FormulaResult out = AnionGapAlbumin({S("140"), S("100"), S("12"), S("20"), 0}, w);
         return shown({out.shown(AnionGapAlbuminResult::Gap), out.shown(AnionGapAlbuminResult::Corrected),
                       out.shown(AnionGapAlbuminResult::Ratio)});
     }},
    {"FEUrea",
     [](Working* w) {
         return QStringList{FEUrea({S("10"), 0, S("300"), 0, S("150"), 0, S("10000"), 0}, w).shown()};
     }},
    {"Mean arterial pressure",
     [](Working* w) {
         return QStringList{MeanArterialPressure({S("120"), 1, S("80"), 1, 1}, w).shown()};
     }},
    {"PaO2 FiO2",
     [](Working* w) {
         return QStringList{PaO2FiO2Ratio({S("80"), 0, S("40")}, w).shown()};
     }},
    {"Kidney failure risk",
     [](Working* w) {
         const FormulaResult out =
             KidneyFailureRisk({S("60"), Sex::Male, S("30"), S("300"), 0, kfre::northAmerica}, w);
         return QStringList{out.shown(KidneyFailureRiskResult::TwoYear),
                            out.shown(KidneyFailureRiskResult::FiveYear)};
     }},
    {"EKFC",
     [](Working* w) {
         return QStringList{Ekfc({S("60"), Sex::Male, S("1.0"), 2}, w).shown()};
     }},
    {"Children eGFR",
     [](Working* w) {
         const FormulaResult out = ChildrenGfr({S("10"), Sex::Male, S("140"), 0, S("0.6"), 2}, w);
         return QStringList{out.shown(ChildrenGfrResult::Schwartz), out.shown(ChildrenGfrResult::U25)};
     }},
    {"Free water deficit",
     [](Working* w) {
         const FormulaResult out =
             FreeWaterDeficit({S("70"), 0, S("40"), Sex::Male, S("160"), S("140"), infusate::dextrose5}, w);
         return QStringList{out.shown(FreeWaterDeficitResult::TotalBodyWater),
                            out.shown(FreeWaterDeficitResult::Deficit),
                            out.shown(FreeWaterDeficitResult::Change)};
     }},
    {"Winter",
     [](Working* w) {
         const FormulaResult out = WinterFormula({S("12"), S("30"), 1, 1}, w);
         return QStringList{out.shown(WinterFormulaResult::Expected), out.shown(WinterFormulaResult::Range),
                            out.shown(WinterFormulaResult::Measured)};
     }},
};

// "Result: <label> = <value>[ <unit>]": the value, which the shown text must equal.
QStringList resultValues(const Working& working)
{
    QStringList values;
    for (const QString& line : working.lines()) {
        if (!line.startsWith(working::kResultPrefix))
            continue;
        const qsizetype equals = line.indexOf(QStringLiteral(" = "));
        values << line.mid(equals + 3);
    }
    return values;
}

class EveryComputation : public ::testing::TestWithParam<Case> {};

TEST_P(EveryComputation, ResultLineStatesTheShownText)
{
    const Case& c = GetParam();
    Working working;
    const QStringList shown = c.run(&working);
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_EQ(c.run(nullptr), shown) << "asking for the working changed the result";
    const QStringList values = resultValues(working);
    ASSERT_EQ(values.size(), shown.size()) << working.lines().join(QLatin1Char('\n')).toStdString();
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QString text = shown[i].trimmed().replace(QLatin1Char('\n'), QStringLiteral(" / "));
        // The value, then the unit when the result has one.
        EXPECT_TRUE(values[i] == text || values[i].startsWith(text + QLatin1Char(' ')))
            << values[i].toStdString() << " vs " << text.toStdString();
    }
    // Every equation names its source; the age is calendar arithmetic.
    if (std::string(c.name) != "Age") {
        EXPECT_TRUE(working.lines().last().startsWith(QStringLiteral("Reference: ")));
    }
    EXPECT_GE(working.lines().size(), 4);
}

INSTANTIATE_TEST_SUITE_P(Forms, EveryComputation, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.name;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST(Working, ConversionsAndMarksForInputsReadAsZero)
{
    Working working;
    EXPECT_FALSE(BodyMassIndex(S(""), 0, S("175"), 0, &working).computed());
    const QStringList& lines = working.lines();
    EXPECT_TRUE(lines.contains(S("Weight: empty, read as 0 kg")))
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.contains(S("Height: 175 cm"))) << lines.join(QLatin1Char('\n')).toStdString();

    Working converted;
    BodyMassIndex(S("154"), 1, S("175"), 0, &converted);
    EXPECT_TRUE(converted.lines().contains(S("Weight: 154 lb = 69.853935 kg (1 kg = 2.2046 lb)")))
        << converted.lines().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(lines.last().startsWith(S("No result: ")));

    Working typed;
    SerumAnionGap(u"140", u"1o4", u"0", &typed);
    EXPECT_TRUE(typed.lines().contains(S("Serum Cl: \"1o4\" is not a number, read as 0 mmol/l")));
    EXPECT_TRUE(typed.lines().contains(S("Serum HCO3: 0 mmol/l (read as 0)")));
}

// What a working line says about its sources: whose model, which slope, which base unit.
struct SaysRow {
    const char* name;
    std::function<void(Working*)> compute;
    const char* holds;
    const char* lacks = nullptr;
};

TEST(Working, NamesItsModelsSlopesAndUnits)
{
    const SaysRow rows[] = {
        {"A-a gradient: the barometric model is ours",
         [](Working* w) {
             AlveolarArterialGradient({S("90"), 1, S("40"), 1, S("0"), 0, S("21"), S("0.8"), 1}, w);
         },
         "PB (Quorvane's estimate, scale height 7000 m)", "West JB. Respiratory physiology"},
        {"Corrected calcium: the slope",
         [](Working* w) { CorrectedCalciumAlbumin(u"2.0", 0, u"30", 0, 0, w); },
         "Slope 0.02 mmol/L per g/L of albumin"},
        // Urine albumin is kept in g/l though mg/L is listed first.
        {"Urine albumin in its base unit",
         [](Working* w) {
             AlbuminCreatinineRatio({S("30"), S("100"), 0, 2, 0}, w);
         },
         "Urinary albumin: 30 mg/L = 0.03 g/l (1 g/l = 1000 mg/L)"},
    };
    for (const SaysRow& row : rows) {
        Working working;
        row.compute(&working);
        const QString all = working.lines().join(QLatin1Char('\n'));
        EXPECT_TRUE(all.contains(QString::fromUtf8(row.holds))) << row.name << ":\n" << all.toStdString();
        if (row.lacks) {
            EXPECT_FALSE(all.contains(QString::fromUtf8(row.lacks))) << row.name << ":\n"
                                                                     << all.toStdString();
        }
    }
}

TEST(Working, NumbersReadBackAsTheSameValue)
{
    for (const float v : {0.1f, 69.853935f, 1.0f / 3.0f, 1e-7f, 1234567.0f}) {
        bool ok = false;
        EXPECT_EQ(working::num(v).toFloat(&ok), v);
        EXPECT_TRUE(ok);
    }
    EXPECT_EQ(working::num(std::numeric_limits<float>::infinity()), S("infinite"));
    EXPECT_EQ(working::num(std::nan("")), S("undefined"));
}

} // namespace
