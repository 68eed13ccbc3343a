// The newer calculators' forms through their boxes, lists and the number pad: one worked case per
// form to prove the wiring, the saved unit slots, the sex list that starts unpicked, and the risk grid.
#include "calculators/KdigoRiskGrid.h"
#include "resources/NewEquationIds.h"
#include "tests/forms/FormTestSupport.h"

#include <QTest>

namespace {

using namespace formtest;

QString step(int id, const char* text)
{
    return QString::number(id) + QLatin1Char('=') + QString::fromUtf8(text);
}

std::vector<Case> newerForms()
{
    std::vector<Case> rows;
    const auto add = [&rows](int id, std::vector<Case> cases) {
        for (Case& c : onForm(id, std::move(cases)))
            rows.push_back(std::move(c));
    };
    add(23, {Case{"CkdEpiWorkedMan60Creatinine100Umol",
                  {step(idc::CCkdEpi2021::Age, "60"), step(idc::CCkdEpi2021::Sex, "#0"),
                   step(idc::CCkdEpi2021::Creatinine, "100"), step(idc::CCkdEpi2021::Acr, "40"),
                   step(idc::CCkdEpi2021::AcrUnits, "#1"), "calculate"},
                  {{idc::CCkdEpi2021::Egfr, "74"}, {idc::CCkdEpi2021::Risk, "G2 A3: high risk"}},
                  {},
                  {0, 1}},
             // Slot 0 creatinine unit, slot 1 ACR unit; 0.9 mg/dl for a woman of 55: 75.
             Case{"CkdEpiSavedUnitsUsed",
                  {step(idc::CCkdEpi2021::Age, "55"), step(idc::CCkdEpi2021::Sex, "#1"),
                   step(idc::CCkdEpi2021::Creatinine, "0.9"), "calculate"},
                  {{idc::CCkdEpi2021::CreatinineUnit, "mg/dl"},
                   {idc::CCkdEpi2021::AcrUnits, "mg/mmol"},
                   {idc::CCkdEpi2021::Egfr, "75"},
                   {idc::CCkdEpi2021::Risk, ""}},
                  {2, 1},
                  {2, 1}},
             Case{"CkdEpiNoSexNoResult",
                  {step(idc::CCkdEpi2021::Age, "60"), step(idc::CCkdEpi2021::Creatinine, "100"), "calculate"},
                  {{idc::CCkdEpi2021::Sex, ""}, {idc::CCkdEpi2021::Egfr, ""}}}});
    add(24, {Case{"CystatinWorkedMan60",
                  {step(idc::CCystatinGfr::Age, "60"), step(idc::CCystatinGfr::Sex, "#0"),
                   step(idc::CCystatinGfr::Cystatin, "1.0"), step(idc::CCystatinGfr::Creatinine, "88.4"),
                   "calculate"},
                  {{idc::CCystatinGfr::EgfrCys, "78"}, {idc::CCystatinGfr::EgfrCrCys, "85"}},
                  {},
                  {0}}});
    add(25, {Case{"QTcWorkedRate75",
                  {step(idc::CQTcFormulas::QtInterval, "400"), step(idc::CQTcFormulas::QtUnit, "#1"),
                   step(idc::CQTcFormulas::Rate, "75"), "calculate"},
                  {{idc::CQTcFormulas::Bazett, "447"},
                   {idc::CQTcFormulas::Fridericia, "431"},
                   {idc::CQTcFormulas::Framingham, "431"},
                   {idc::CQTcFormulas::Hodges, "426"}},
                  {},
                  {1, 0}},
             Case{"QTcRrInMsInstead",
                  {step(idc::CQTcFormulas::QtInterval, "0.4"), step(idc::CQTcFormulas::Rr, "800"),
                   step(idc::CQTcFormulas::RrUnit, "#1"), "calculate"},
                  {{idc::CQTcFormulas::Bazett, "447"}, {idc::CQTcFormulas::Hodges, "426"}},
                  {},
                  {0, 1}}});
    add(26, {Case{"MifflinWorkedManInKcal",
                  {step(idc::CMifflinStJeor::Weight, "70"), step(idc::CMifflinStJeor::Height, "175"),
                   step(idc::CMifflinStJeor::Age, "40"), step(idc::CMifflinStJeor::Sex, "#0"),
                   step(idc::CMifflinStJeor::EnergyUnit, "#1"), "calculate"},
                  {{idc::CMifflinStJeor::Energy, "1599"}},
                  {},
                  {0, 0, 1}},
             // A result unit picked while a result shows re-expresses it: 1598.75 kcal is 6692.4 kJ.
             Case{"MifflinResultUnitReexpressed",
                  {step(idc::CMifflinStJeor::Weight, "70"), step(idc::CMifflinStJeor::Height, "175"),
                   step(idc::CMifflinStJeor::Age, "40"), step(idc::CMifflinStJeor::Sex, "#0"), "calculate",
                   step(idc::CMifflinStJeor::EnergyUnit, "#0")},
                  {{idc::CMifflinStJeor::Energy, "6692"}},
                  {0, 0, 1},
                  {0, 0, 0}}});
    add(27, {Case{"PbwWorkedMan175Actual100",
                  {step(idc::CPredictedBodyWeight::Sex, "#0"), step(idc::CPredictedBodyWeight::Height, "175"),
                   step(idc::CPredictedBodyWeight::Weight, "100"), "calculate"},
                  {{idc::CPredictedBodyWeight::Predicted, "70.6"},
                   {idc::CPredictedBodyWeight::Tidal6, "423"},
                   {idc::CPredictedBodyWeight::Tidal8, "565"},
                   {idc::CPredictedBodyWeight::Adjusted, "82.3"},
                   {idc::CPredictedBodyWeight::AdjustedUnit, "kg"}},
                  {},
                  {0, 0, 0}},
             Case{"PbwInPounds",
                  {step(idc::CPredictedBodyWeight::Sex, "#0"), step(idc::CPredictedBodyWeight::Height, "175"),
                   step(idc::CPredictedBodyWeight::Weight, "220.46"), "calculate"},
                  {{idc::CPredictedBodyWeight::Predicted, "155.6"},
                   {idc::CPredictedBodyWeight::Adjusted, "181.5"},
                   {idc::CPredictedBodyWeight::AdjustedUnit, "lb"}},
                  {0, 1, 1},
                  {0, 1, 1}}});
    add(28,
        {Case{"AnionGapWorked",
              {step(idc::CAnionGapAlbumin::Sodium, "140"), step(idc::CAnionGapAlbumin::Chloride, "100"),
               step(idc::CAnionGapAlbumin::Bicarbonate, "12"), step(idc::CAnionGapAlbumin::Albumin, "2.0"),
               step(idc::CAnionGapAlbumin::AlbuminUnit, "#1"), "calculate"},
              {{idc::CAnionGapAlbumin::Gap, "28.0"},
               {idc::CAnionGapAlbumin::Corrected, "33.0"},
               {idc::CAnionGapAlbumin::Ratio, "1.75"}},
              {},
              {1}}});
    add(29, {Case{"FEUreaWorked",
                  {step(idc::CFEUrea::PlasmaUrea, "10"), step(idc::CFEUrea::UrineUrea, "300"),
                   step(idc::CFEUrea::PlasmaCreatinine, "150"), step(idc::CFEUrea::UrineCreatinine, "10"),
                   step(idc::CFEUrea::UrineCreatinineUnit, "#1"), "calculate"},
                  {{idc::CFEUrea::Percent, "45.0"}},
                  {},
                  {0, 0, 0, 1}}});
    add(30, {Case{"PaO2FiO2WorkedInKpa",
                  {step(idc::CPaO2FiO2::PaO2, "10.7"), step(idc::CPaO2FiO2::FiO2, "40"), "calculate"},
                  {{idc::CPaO2FiO2::Ratio, "201"}},
                  {},
                  {0}},
             Case{"PaO2FiO2SavedMmHg",
                  {step(idc::CPaO2FiO2::PaO2, "80"), step(idc::CPaO2FiO2::FiO2, "40"), "calculate"},
                  {{idc::CPaO2FiO2::Ratio, "200"}},
                  {1},
                  {1}}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Newer, FormCase, testing::ValuesIn(newerForms()), CaseName{});

// The hint line names what the form itself needs: a sex, a rate or RR, and rates that agree.
TEST(NewerFormHints, SexRateAndConflict)
{
    std::unique_ptr<CalculatorForm> ckd = openForm(23);
    applyAll(*ckd,
             {step(idc::CCkdEpi2021::Age, "60"), step(idc::CCkdEpi2021::Creatinine, "100"), "calculate"});
    ASSERT_EQ(ckd->hints().size(), 1u);
    EXPECT_EQ(ckd->hints()[0].item, idc::CCkdEpi2021::Sex);
    EXPECT_EQ(ckd->hints()[0].kind, CalculatorForm::HintKind::Missing);

    std::unique_ptr<CalculatorForm> qtc = openForm(25);
    applyAll(*qtc, {step(idc::CQTcFormulas::QtInterval, "0.4"), "calculate"});
    ASSERT_EQ(qtc->hints().size(), 1u);
    EXPECT_EQ(qtc->hints()[0].text, QStringLiteral("Heart rate or RR is missing."));
    applyAll(*qtc, {step(idc::CQTcFormulas::Rate, "60"), step(idc::CQTcFormulas::Rr, "0.8"), "calculate"});
    ASSERT_EQ(qtc->hints().size(), 1u);
    EXPECT_EQ(qtc->hints()[0].kind, CalculatorForm::HintKind::Implausible);
    EXPECT_EQ(qtc->itemText(idc::CQTcFormulas::Bazett), QString());
    applyAll(*qtc, {"reset"});
    EXPECT_TRUE(qtc->hints().empty());
}

// The category line of each banded result, read from the number as shown, and the working behind it.
TEST(NewerFormMeaning, CategoriesAndWorking)
{
    std::unique_ptr<CalculatorForm> form = openForm(30, {1});
    applyAll(*form, {step(idc::CPaO2FiO2::PaO2, "80"), step(idc::CPaO2FiO2::FiO2, "40"), "calculate"});
    const auto categories = form->shownCategories();
    ASSERT_EQ(categories.size(), 1u);
    EXPECT_EQ(categories[0].first, idc::CPaO2FiO2::Ratio);
    EXPECT_EQ(categories[0].second.text, QString::fromUtf16(u"Moderate ARDS range (101\u2013200)"));
    EXPECT_TRUE(form->lastWorking().lines().join(QLatin1Char('\n')).contains(QStringLiteral("= 200 mmHg")));

    std::unique_ptr<CalculatorForm> qtc = openForm(25);
    applyAll(*qtc,
             {step(idc::CQTcFormulas::QtInterval, "0.52"), step(idc::CQTcFormulas::Rate, "60"), "calculate"});
    const auto lines = qtc->shownCategories();
    ASSERT_EQ(lines.size(), 1u); // Fridericia's only
    EXPECT_EQ(lines[0].first, idc::CQTcFormulas::Fridericia);
    EXPECT_EQ(lines[0].second.severity, Severity::Critical);
}

// Typed on the number pad, as at the bedside; the grid marks the patient's cell, then only the
// column once the ratio is gone.
TEST(NewerFormPad, CkdEpiThroughThePadMarksTheGrid)
{
    std::unique_ptr<CalculatorForm> form = openForm(23, {}, true);
    const auto tapInto = [&form](int edit, const char* keys) {
        form->item<QLineEdit>(edit)->setFocus();
        QApplication::processEvents();
        for (const char* k = keys; *k; ++k)
            tapPad(*form, *k);
    };
    tapInto(idc::CCkdEpi2021::Age, "60");
    tapInto(idc::CCkdEpi2021::Creatinine, "100");
    tapInto(idc::CCkdEpi2021::Acr, "3.5");
    ASSERT_TRUE(form->pickListEntry(idc::CCkdEpi2021::Sex, 0));
    ASSERT_TRUE(form->pickListEntry(idc::CCkdEpi2021::AcrUnits, 1));
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(form->itemText(idc::CCkdEpi2021::Age), QStringLiteral("60"));
    EXPECT_EQ(form->itemText(idc::CCkdEpi2021::Egfr), QStringLiteral("74"));
    const auto* grid = form->findChild<KdigoRiskGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->gfrStage(), GfrStage::G2);
    EXPECT_EQ(grid->albuminuriaStage(), AlbuminuriaStage::A2);
    EXPECT_EQ(form->itemText(idc::CCkdEpi2021::Risk), QStringLiteral("G2 A2: moderately increased risk"));

    type(*form, idc::CCkdEpi2021::Acr, QString());
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(grid->gfrStage(), GfrStage::G2);
    EXPECT_FALSE(grid->albuminuriaStage());
    EXPECT_EQ(form->itemText(idc::CCkdEpi2021::Risk), QString());

    // An age no patient has gives no eGFR, and the grid marks nothing either.
    type(*form, idc::CCkdEpi2021::Age, QStringLiteral("140"));
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(form->itemText(idc::CCkdEpi2021::Egfr), QString());
    EXPECT_FALSE(grid->gfrStage());
}

} // namespace
