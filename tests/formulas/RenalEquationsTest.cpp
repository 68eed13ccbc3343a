// The eGFR equations (CKD-EPI 2021 creatinine, 2012 cystatin C, 2021 creatinine-cystatin C) and
// FEUrea. Worked values were computed in double precision from the equations as the papers print
// them and are shown as the forms round.
#include "formulas/CkdEpi2021.h"
#include "formulas/CystatinGfr.h"
#include "formulas/FractionalExcretionUrea.h"
#include "quantities/Result.h"
#include "tests/formulas/TableTest.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace tabletest;
using cr = CkdEpi2021Input;

using CkdEpiRow = Row<CkdEpi2021Input, const char*>;
using CkdEpiTest = TableTest<CkdEpi2021Input, const char*>;

TEST_P(CkdEpiTest, Egfr)
{
    EXPECT_EQ(CkdEpi2021(input()).shown(), expected());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CkdEpiTest,
    testing::Values(
        // The knee: above it -1.200 applies to both sexes.
        CkdEpiRow{"WorkedWoman55Scr09MgDl", {"55", female, "0.9", creatinine::mgDl}, "75"}, // 75.50
        CkdEpiRow{"WorkedMan60Scr10MgDl", {"60", male, "1.0", creatinine::mgDl}, "86"},     // 86.16
        CkdEpiRow{"WorkedMan60Scr100Umol", {"60", male, "100", creatinine::umolL}, "74"},   // 74.31
        // Below the knee the sex's own exponent applies (the Inker 2021 equation, computed in double).
        CkdEpiRow{"Inker2021WomanBelowKnee40Scr06", {"40", female, "0.6", creatinine::mgDl}, "116"}, // 116.30
        CkdEpiRow{"Inker2021ManBelowKnee70Scr07", {"70", male, "0.7", creatinine::mgDl}, "99"},      // 99.12
        CkdEpiRow{"Inker2021WomanG4Age80Scr25", {"80", female, "2.5", creatinine::mgDl}, "19"},      // 18.97
        CkdEpiRow{"CreatinineInMmol", {"60", male, "0.1", creatinine::mmolL}, "74"},
        CkdEpiRow{"NoAge", {"", male, "1.0", creatinine::mgDl}, ""},
        CkdEpiRow{"NoSexPicked", {"60", Sex::None, "1.0", creatinine::mgDl}, ""},
        CkdEpiRow{"ZeroCreatinine", {"60", male, "0", creatinine::mgDl}, ""},
        CkdEpiRow{"NegativeCreatinineIsNA", {"60", male, "-1", creatinine::mgDl}, "N/A"}),
    RowName{});

// Man 50 y, creatinine 1.3 mg/dl = 114.92 umol/l: 66.93.
TEST(CkdEpi2021Properties, SamePatientInEveryCreatinineUnit)
{
    PlasmaCreatinineResult record;
    for (int unit = 0; unit < record.unitCount(); ++unit) {
        const QString scr = typed(114.92 * double(record.factors[size_t(unit)]));
        EXPECT_EQ(CkdEpi2021({"50", male, scr, unit}), QStringLiteral("67")) << "unit " << unit;
    }
}

// Checked on the unrounded number the working prints, so a bump at the knee cannot hide in rounding.
double egfrOf(const QString& line)
{
    const qsizetype start = line.indexOf(QStringLiteral("= ")) + 2;
    return line.mid(start, line.indexOf(QLatin1Char(' '), start) - start).toDouble();
}

TEST(CkdEpi2021Properties, MoreCreatinineNeverRaisesTheEgfr)
{
    for (const Sex s : {male, female})
        for (const char* age : {"20", "55", "95"}) {
            double previous = 1e9;
            for (int umol = 20; umol <= 1500; ++umol) {
                Working working;
                CkdEpi2021({age, s, QString::number(umol), creatinine::umolL}, &working);
                const double e = egfrOf(working.lines().at(working.lines().size() - 2));
                ASSERT_LE(e, previous) << "sex " << s << ", age " << age << ", " << umol << " umol/l";
                previous = e;
            }
        }
}

// The working keeps every digit of the unrounded eGFR, so the rounding to the shown number is
// plain: two decimals once printed "75.50 = 75" for 75.4999.
TEST(CkdEpi2021Working, TheUnroundedValueRoundsToTheShownOne)
{
    for (const Sex s : {male, female})
        for (int umol = 40; umol <= 400; ++umol) {
            Working working;
            const QString shown =
                CkdEpi2021({"57", s, QString::number(umol), creatinine::umolL}, &working).shown();
            const double e = egfrOf(working.lines().at(working.lines().size() - 2));
            ASSERT_EQ(QString::number(std::floor(e + 0.5), 'f', 0), shown)
                << umol << " umol/l: " << working.lines().at(working.lines().size() - 2).toStdString();
        }
}

TEST(CkdEpi2021Working, NamesTheTermsAndEndsOnTheShownResult)
{
    Working working;
    const QString shown = CkdEpi2021({"60", male, "100", creatinine::umolL}, &working).shown();
    const QString all = working.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("Scr 100 umol/l = 1.131 mg/dl"))) << all.toStdString();
    EXPECT_TRUE(all.contains(QStringLiteral("0.9938^age = 0.6886"))) << all.toStdString();
    EXPECT_TRUE(working.lines()
                    .at(working.lines().size() - 2)
                    .endsWith(QStringLiteral("= ") + shown + QStringLiteral(" ml/min/1.73m2")))
        << all.toStdString();

    Working missing;
    CkdEpi2021({"", Sex::None, "1.0", creatinine::mgDl}, &missing);
    const QString lines = missing.lines().join(QLatin1Char('\n'));
    EXPECT_TRUE(lines.contains(QStringLiteral("Age: missing"))) << lines.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Sex: missing"))) << lines.toStdString();
}

using CystatinRow = Row<CystatinGfrInput, FormulaResult>;
using CystatinTest = TableTest<CystatinGfrInput, FormulaResult>;

TEST_P(CystatinTest, Egfr)
{
    EXPECT_EQ(CystatinGfr(input()), expected());
}

FormulaResult both(const char* cys, const char* combined)
{
    return results<CystatinGfrResult>({cys, combined});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CystatinTest,
    testing::Values(
        CystatinRow{"WorkedMan60Scys10", {"60", male, "1.0", "", 0}, both("78", "")}, // 77.75
        CystatinRow{"WorkedMan60Scr10Scys10",
                    {"60", male, "1.0", "1.0", creatinine::mgDl},
                    both("78", "85")}, // 84.77
        // Below both knees and above them (the Inker 2012 and 2021 equations, computed in double).
        CystatinRow{"Inker2012WomanBelowKnee45Scys07",
                    {"45", female, "0.7", "0.6", creatinine::mgDl},
                    both("111", "118")}, // 110.63, 117.76
        CystatinRow{"Inker2012WomanG3bAge70Scys18",
                    {"70", female, "1.8", "1.5", creatinine::mgDl},
                    both("32", "35")}, // 31.90, 34.76
        CystatinRow{
            "CombinedWithCreatinineInUmol", {"60", male, "1.0", "88.4", creatinine::umolL}, both("78", "85")},
        CystatinRow{"NoCystatin", {"60", male, "", "1.0", creatinine::mgDl}, both("", "")},
        CystatinRow{"NoSexPicked", {"60", Sex::None, "1.0", "1.0", creatinine::mgDl}, both("", "")},
        CystatinRow{"NoAge", {"0", male, "1.0", "1.0", creatinine::mgDl}, both("", "")}),
    RowName{});

TEST(CystatinGfrProperties, MoreOfEitherMarkerNeverRaisesAnEgfr)
{
    for (const Sex s : {male, female}) {
        int previousCys = 100000;
        int previousCombined = 100000;
        for (int step = 1; step <= 600; ++step) {
            const FormulaResult out = CystatinGfr({"50", s, typed(step * 0.01), "1.0", creatinine::mgDl});
            ASSERT_LE(out.shown(CystatinGfrResult::Cystatin).toInt(), previousCys) << step;
            ASSERT_LE(out.shown(CystatinGfrResult::Combined).toInt(), previousCombined) << step;
            previousCys = out.shown(CystatinGfrResult::Cystatin).toInt();
            previousCombined = out.shown(CystatinGfrResult::Combined).toInt();
        }
        int previous = 100000;
        for (int umol = 20; umol <= 1500; umol += 3) {
            const FormulaResult out = CystatinGfr({"50", s, "1.2", QString::number(umol), creatinine::umolL});
            ASSERT_LE(out.shown(CystatinGfrResult::Combined).toInt(), previous) << umol;
            previous = out.shown(CystatinGfrResult::Combined).toInt();
        }
    }
}

TEST(CystatinGfrProperties, SamePatientInEveryCreatinineUnit)
{
    PlasmaCreatinineResult record;
    for (int unit = 0; unit < record.unitCount(); ++unit) {
        const QString scr = typed(88.4 * double(record.factors[size_t(unit)]));
        EXPECT_EQ(CystatinGfr({"60", male, "1.0", scr, unit}), both("78", "85")) << "unit " << unit;
    }
}

using FEUreaRow = Row<FEUreaInput, const char*>;
using FEUreaTest = TableTest<FEUreaInput, const char*>;

TEST_P(FEUreaTest, Percent)
{
    EXPECT_EQ(FEUrea(input()).shown(), expected());
}

constexpr int mmol = 0;
constexpr int ureaMgDl = 1;
constexpr int nitrogenMgDl = 3; // BUN in plasma, UUN in urine

INSTANTIATE_TEST_SUITE_P(
    Cases, FEUreaTest,
    testing::Values(
        // Urine urea 300, plasma 10 mmol/l; urine creatinine 10 000, plasma 150 umol/l.
        FEUreaRow{"Worked",
                  {"10", mmol, "300", mmol, "150", creatinine::umolL, "10000", creatinine::umolL},
                  "45.0"},
        // Carvounis 2002: 35 % or less pointed to a prerenal cause.
        FEUreaRow{"Carvounis2002Prerenal", {"20", mmol, "200", mmol, "150", 0, "15000", 0}, "10.0"},
        FEUreaRow{"UreaPairInMgDl",
                  {"40", ureaMgDl, "400", ureaMgDl, "2", creatinine::mgDl, "100", creatinine::mgDl},
                  "20.0"},
        // Urea nitrogen says so: 14 mg/dL of BUN is 5.0 mmol/l (as urea in mg/dL it would be 2.3).
        FEUreaRow{"BunAgainstUrineUreaInMmol",
                  {"14", nitrogenMgDl, "300", mmol, "150", creatinine::umolL, "10000", creatinine::umolL},
                  "90.0"},
        FEUreaRow{"BunAndUunInMgDl",
                  {"14", nitrogenMgDl, "280", nitrogenMgDl, "1", creatinine::mgDl, "100", creatinine::mgDl},
                  "20.0"},
        FEUreaRow{"UrineCreatinineInMmol",
                  {"10", mmol, "300", mmol, "150", creatinine::umolL, "10", creatinine::mmolL},
                  "45.0"},
        FEUreaRow{"NoUrineUrea", {"10", mmol, "", mmol, "150", 0, "10000", 0}, ""},
        FEUreaRow{"ZeroPlasmaUrea", {"0", mmol, "300", mmol, "150", 0, "10000", 0}, ""}),
    RowName{});

TEST(FEUreaProperties, SamePatientInEveryUnit)
{
    PlasmaUreaOrBunResult urea;
    PlasmaCreatinineResult creat;
    ASSERT_EQ(urea.factors, UrineUreaOrUunResult().factors) << "plasma and urine read alike";
    for (int uu = 0; uu < urea.unitCount(); ++uu)
        for (int cu = 0; cu < creat.unitCount(); ++cu) {
            const double fu = double(urea.factors[size_t(uu)]);
            const double fc = double(creat.factors[size_t(cu)]);
            const FEUreaInput input{typed(10 * fu),  uu, typed(300 * fu),   uu,
                                    typed(150 * fc), cu, typed(10000 * fc), cu};
            EXPECT_EQ(FEUrea(input), QStringLiteral("45.0")) << "units " << uu << ", " << cu;
        }
}

// Every cell of the KDIGO heat map, row by row.
TEST(KdigoRiskGrid, EveryCell)
{
    using R = KdigoRisk;
    const R expected[6][3] = {
        {R::Low, R::Moderate, R::High},          {R::Low, R::Moderate, R::High},
        {R::Moderate, R::High, R::VeryHigh},     {R::High, R::VeryHigh, R::VeryHigh},
        {R::VeryHigh, R::VeryHigh, R::VeryHigh}, {R::VeryHigh, R::VeryHigh, R::VeryHigh},
    };
    // A patient in each cell: eGFR as shown, ACR in mg/mmol.
    const double gfr[6] = {95, 75, 50, 35, 20, 10};
    const double acr[3] = {1.0, 10.0, 40.0};
    for (int g = 0; g < 6; ++g)
        for (int a = 0; a < 3; ++a)
            EXPECT_EQ(KdigoRiskOf(*GfrStageOf(gfr[g]), *AlbuminuriaStageOf(acr[a], AcrUnitOf(1))),
                      expected[g][a])
                << "G row " << g << ", A column " << a;
    EXPECT_EQ(KdigoRiskCategory(R::VeryHigh).text, QStringLiteral("KDIGO risk: very high"));
    EXPECT_EQ(AcrUnitOf(0), AcrUnit::MgPerG);
}

// The bands at their edges, on the numbers as the forms show them.
TEST(FEUreaCategory, Edges)
{
    EXPECT_EQ(FEUreaCategory(35.0)->text, QString::fromUtf16(u"Suggests prerenal (\u226435 %)"));
    EXPECT_EQ(FEUreaCategory(35.1)->text, QString::fromUtf16(u"Indeterminate (35\u201350 %)"));
    EXPECT_EQ(FEUreaCategory(50.0)->severity, Severity::Borderline);
    EXPECT_EQ(FEUreaCategory(50.1)->text, QStringLiteral("Suggests intrinsic renal (>50 %)"));
    EXPECT_FALSE(FEUreaCategory(std::nan("")));
}

} // namespace
