// QTc by four formulas, Mifflin-St Jeor, predicted body weight, the albumin-corrected anion gap
// and the PaO2/FiO2 ratio.
#include "formulas/AlbuminCorrectedAnionGap.h"
#include "formulas/MifflinStJeor.h"
#include "formulas/PaO2FiO2Ratio.h"
#include "formulas/PredictedBodyWeight.h"
#include "formulas/QTcFormulas.h"
#include "quantities/Result.h"
#include "tests/formulas/TableTest.h"

#include <gtest/gtest.h>

namespace {

using namespace tabletest;

FormulaResult qtc(const char* bazett, const char* fridericia, const char* framingham, const char* hodges)
{
    return results<QTcFormulasResult>({bazett, fridericia, framingham, hodges});
}

using QTcRow = Row<QTcFormulasInput, FormulaResult>;
using QTcTest = TableTest<QTcFormulasInput, FormulaResult>;

TEST_P(QTcTest, FourFormulas)
{
    EXPECT_EQ(QTcFormulas(input()), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QTcTest,
    testing::Values(
        // QT 400 ms at 75/min (RR 0.8 s): 447.2, 430.9, 430.8, 426.3.
        QTcRow{"WorkedRate75", {"400", ecg::ms, "75", "", ecg::s}, qtc("447", "431", "431", "426")},
        QTcRow{"WorkedRr08Seconds", {"400", ecg::ms, "", "0.8", ecg::s}, qtc("447", "431", "431", "426")},
        QTcRow{"WorkedRr800Ms", {"0.4", ecg::s, "", "800", ecg::ms}, qtc("447", "431", "431", "426")},
        QTcRow{"WorkedQtInBoxes", {"10", ecg::box, "75", "", ecg::s}, qtc("447", "431", "431", "426")},
        QTcRow{"RateAndRrThatAgree", {"400", ecg::ms, "75", "0.8", ecg::s}, qtc("447", "431", "431", "426")},
        // At 120/min Bazett over-corrects; each formula as its paper prints it (Bazett 1920,
        // Fridericia 1920, Sagie 1992, Hodges 1983), computed in double.
        QTcRow{"Sagie1992EquationsAt120PerMin",
               {"360", ecg::ms, "120", "", ecg::s},
               qtc("509", "454", "437", "465")},
        // At 50/min Bazett under-corrects: 438.2, 451.7, 449.2, 462.5 (halfway cases avoided).
        QTcRow{"Bradycardia", {"480", ecg::ms, "", "1.2", ecg::s}, qtc("438", "452", "449", "462")},
        QTcRow{"NoQt", {"", ecg::ms, "75", "", ecg::s}, qtc("", "", "", "")},
        QTcRow{"NoRateNorRr", {"400", ecg::ms, "", "0", ecg::s}, qtc("", "", "", "")}),
    RowName{});

TEST(QTcFormulasConflict, RateAndRrThatDisagreeGiveNoResult)
{
    const FormulaResult out = QTcFormulas({"400", ecg::ms, "60", "0.8", ecg::s});
    EXPECT_TRUE(out.has(QTcFormulasCondition::RateConflict));
    FormulaResult none = qtc("", "", "", "");
    none.set(QTcFormulasCondition::RateConflict);
    EXPECT_EQ(out, none);
}

using MifflinRow = Row<MifflinInput, const char*>;
using MifflinTest = TableTest<MifflinInput, const char*>;

TEST_P(MifflinTest, RestingEnergy)
{
    EXPECT_EQ(MifflinStJeor(input()).shown(), expected());
}

constexpr int kJ = 0;
constexpr int kcal = 1;

INSTANTIATE_TEST_SUITE_P(
    Cases, MifflinTest,
    testing::Values(
        MifflinRow{"WorkedMan70kg175cm40y", {"70", 0, "175", 0, "40", male, kcal}, "1599"},     // 1598.75
        MifflinRow{"WorkedWoman60kg165cm40y", {"60", 0, "165", 0, "40", female, kcal}, "1270"}, // 1270.25
        // The 1990 equation for a man of 90 kg, 180 cm, 55 y: 1755 kcal/day; in kJ by
        // the record's 0.23889 kcal per kJ: 7346.5.
        MifflinRow{"Mifflin1990EquationManInKiloJoules", {"90", 0, "180", 0, "55", male, kJ}, "7346"},
        MifflinRow{"NoSexPicked", {"70", 0, "175", 0, "40", Sex::None, kcal}, ""},
        MifflinRow{"NoAge", {"70", 0, "175", 0, "", male, kcal}, ""},
        MifflinRow{"NoWeight", {"0", 0, "175", 0, "40", male, kcal}, ""}),
    RowName{});

TEST(MifflinProperties, SamePatientInEveryUnit)
{
    WeightResult weight;
    HeightResult height;
    for (int wu = 0; wu < weight.unitCount(); ++wu)
        for (int hu = 0; hu < height.unitCount(); ++hu) {
            const MifflinInput input{typed(70 * double(weight.factors[size_t(wu)])),
                                     wu,
                                     typed(175 * double(height.factors[size_t(hu)])),
                                     hu,
                                     "40",
                                     male,
                                     kcal};
            EXPECT_EQ(MifflinStJeor(input), QStringLiteral("1599")) << "units " << wu << ", " << hu;
        }
}

// What the hint line says beside the numbers.
struct PbwNotes {
    const char* shortHeight = "";
    const char* noWeight = "";
    const char* noAdjusted = "";
};
const char* const kShort =
    "Height under 152.4 cm (60 in): the PBW equation was not made for it; see the page.";
const char* const kNotAbove120 = "No adjusted weight: the actual weight is not above 120 % of PBW.";

FormulaResult pbw(const char* predicted, const char* v6, const char* v8, const char* adjusted = "",
                  bool notAbove = false, PbwNotes notes = {})
{
    using R = PredictedBodyWeightResult;
    FormulaResult out = results<R>({predicted, v6, v8, adjusted});
    if (notAbove)
        out.set(PredictedBodyWeightCondition::ActualNotAbove);
    if (*notes.shortHeight)
        out.set(PredictedBodyWeightCondition::ShortHeight, text(notes.shortHeight));
    out[R::Predicted].why = text(notes.noWeight);
    out[R::Adjusted].why = text(notes.noAdjusted);
    return out;
}

using PbwRow = Row<PredictedBodyWeightInput, FormulaResult>;
using PbwTest = TableTest<PredictedBodyWeightInput, FormulaResult>;

TEST_P(PbwTest, WeightsAndVolumes)
{
    EXPECT_EQ(PredictedBodyWeight(input()), expected());
}

constexpr int kg = 0;
constexpr int lb = 1;

INSTANTIATE_TEST_SUITE_P(
    Cases, PbwTest,
    testing::Values(
        PbwRow{"WorkedMan175", {"175", 0, male, "", kg, kg}, pbw("70.6", "423", "565")}, // 70.566
        PbwRow{"WorkedWoman165", {"165", 0, female, "", kg, kg}, pbw("57.0", "342", "456")},
        PbwRow{"WorkedMan175Actual100", {"175", 0, male, "100", kg, kg}, pbw("70.6", "423", "565", "82.3")},
        // The ARDS Network 2000 equation for a woman of 160 cm: 52.4 kg, 314 and 419 ml; 90 kg actual.
        PbwRow{"ArdsNet2000EquationWoman160Actual90",
               {"160", 0, female, "90", kg, kg},
               pbw("52.4", "314", "419", "67.4")},
        PbwRow{"ResultInPounds", {"175", 0, male, "220.46", lb, lb}, pbw("155.6", "423", "565", "181.5")},
        PbwRow{"ActualNotAbovePredicted",
               {"175", 0, male, "60", kg, kg},
               pbw("70.6", "423", "565", "", true, {.noAdjusted = kNotAbove120})},
        // Above the PBW but not above 120 % of it (84.7 kg): no adjusted weight.
        PbwRow{"ActualAbovePredictedBelow120Percent",
               {"175", 0, male, "80", kg, kg},
               pbw("70.6", "423", "565", "", true, {.noAdjusted = kNotAbove120})},
        PbwRow{
            "ActualJustAbove120Percent", {"175", 0, male, "85", kg, kg}, pbw("70.6", "423", "565", "76.3")},
        // 150 cm: a weight, with the caution that the equation was made for 152.4 cm and taller.
        PbwRow{"WomanUnder152Centimetres",
               {"150", 0, female, "", kg, kg},
               pbw("43.3", "260", "347", "", false, {.shortHeight = kShort})},
        PbwRow{"ChildHeightHasNoWeight",
               {"90", 0, female, "", kg, kg},
               pbw("N/A", "N/A", "N/A", "", false,
                   {.shortHeight = kShort,
                    .noWeight = "PBW N/A: the equation gives no weight at 102.4 cm or less."})},
        PbwRow{"NoHeight", {"", 0, male, "80", kg, kg}, pbw("", "", "")},
        PbwRow{"NoSexPicked", {"175", 0, Sex::None, "", kg, kg}, pbw("", "", "")}),
    RowName{});

FormulaResult gaps(const char* gap, const char* corrected, const char* ratio, const char* why = "")
{
    FormulaResult out = results<AnionGapAlbuminResult>({gap, corrected, ratio});
    out[AnionGapAlbuminResult::Ratio].why = text(why);
    return out;
}
const char* const kNa = "Not applicable";

using GapRow = Row<AnionGapAlbuminInput, FormulaResult>;
using GapTest = TableTest<AnionGapAlbuminInput, FormulaResult>;

TEST_P(GapTest, GapsAndRatio)
{
    EXPECT_EQ(AnionGapAlbumin(input()), expected());
}

constexpr int gL = 0;
constexpr int gDl = 1;
constexpr int mgDl = 2;

INSTANTIATE_TEST_SUITE_P(
    Cases, GapTest,
    testing::Values(
        // Na 140, Cl 100, HCO3 12, albumin 2.0 g/dL: the ratio uses the corrected gap, (33 - 12) / 12.
        GapRow{"Worked", {"140", "100", "12", "2.0", gDl}, gaps("28.0", "33.0", "1.75")},
        // Figge 1998: the gap falls 2.5 mmol/l per g/dL of albumin lost, so a normal-looking gap is raised.
        GapRow{"Figge1998NormalLookingGap", {"137", "110", "17", "20", gL}, gaps("10.0", "15.0", "0.43")},
        // The ratio reads a raised gap against a fallen bicarbonate; without both it does not apply.
        GapRow{"HyperchloraemicAcidosisGapNotRaised",
               {"140", "115", "15", "40", gL},
               gaps("10.0", "10.0", kNa,
                    "Delta ratio not applicable: the corrected gap is not raised (12 or less).")},
        GapRow{"AlbuminInMgDl", {"140", "100", "12", "2000", mgDl}, gaps("28.0", "33.0", "1.75")},
        GapRow{"NormalBicarbonateHasNoRatio",
               {"140", "104", "24", "40", gL},
               gaps("12.0", "12.0", kNa,
                    "Delta ratio not applicable: the corrected gap is not raised (12 or less); HCO3 is not "
                    "low (22 or more).")},
        GapRow{"Bicarbonate23AndAHighGap",
               {"140", "100", "23", "40", gL},
               gaps("17.0", "17.0", kNa, "Delta ratio not applicable: HCO3 is not low (22 or more).")},
        GapRow{"CorrectedGapJustRaisedAndBicarbonate21",
               {"140", "106", "21", "40", gL},
               gaps("13.0", "13.0", "0.33")},
        GapRow{"NoAlbumin", {"140", "100", "12", "", gL}, gaps("28.0", "", "")},
        GapRow{"NoBicarbonate", {"140", "100", "", "40", gL}, gaps("", "", "")}),
    RowName{});

using RatioRow = Row<PaO2FiO2Input, const char*>;
using RatioTest = TableTest<PaO2FiO2Input, const char*>;

TEST_P(RatioTest, PaO2OverFiO2)
{
    EXPECT_EQ(PaO2FiO2Ratio(input()).shown(), expected());
}

constexpr int kPa = 0;
constexpr int mmHg = 1;

INSTANTIATE_TEST_SUITE_P(Cases, RatioTest,
                         testing::Values(RatioRow{"WorkedMmHg", {"80", mmHg, "40"}, "200"},
                                         // 10.7 kPa is 80.3 mmHg, just across into the mild band.
                                         RatioRow{"WorkedKiloPascal", {"10.7", kPa, "40"}, "201"},
                                         // Berlin 2012: severe at 100 or less.
                                         RatioRow{"Berlin2012SevereOnFullOxygen", {"60", mmHg, "100"}, "60"},
                                         RatioRow{"RoomAir", {"95", mmHg, "21"}, "452"},
                                         RatioRow{"NoFiO2", {"80", mmHg, ""}, ""},
                                         RatioRow{"NoPaO2", {"0", mmHg, "40"}, ""}),
                         RowName{});

struct Band {
    double value;
    const char16_t* text;
};

// The bands at their edges, on the numbers as the forms show them.
TEST(NewCategories, Edges)
{
    for (const Band& b :
         {Band{100, u"Severe ARDS range (\u2264100)"}, Band{101, u"Moderate ARDS range (101\u2013200)"},
          Band{200, u"Moderate ARDS range (101\u2013200)"}, Band{201, u"Mild ARDS range (201\u2013300)"},
          Band{300, u"Mild ARDS range (201\u2013300)"}, Band{301, u"Above the ARDS range (>300)"}})
        EXPECT_EQ(BerlinCategory(b.value)->text, QString::fromUtf16(b.text)) << b.value;
    for (const Band& b :
         {Band{0.39, u"Normal-AG (hyperchloraemic) acidosis"},
          Band{0.40, u"Mixed high- and normal-AG acidosis"},
          Band{0.79, u"Mixed high- and normal-AG acidosis"}, Band{0.80, u"High-AG acidosis alone"},
          Band{2.00, u"High-AG acidosis alone"}, Band{2.01, u"High-AG acidosis + metabolic alkalosis"},
          Band{-0.22, u"Normal-AG (hyperchloraemic) acidosis"}})
        EXPECT_EQ(DeltaRatioCategory(b.value)->text, QString::fromUtf16(b.text)) << b.value;
    // The corrected gap is read against the serum anion gap's range, as form 5 reads its gap.
    EXPECT_EQ(SerumAnionGapCategory(11.0)->severity, Severity::Normal);
    EXPECT_EQ(SerumAnionGapCategory(11.1)->severity, Severity::Abnormal);
    EXPECT_EQ(BerlinCategory(60)->severity, Severity::Critical);
}

} // namespace
