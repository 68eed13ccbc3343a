// The newer calculators' forms through their boxes, lists and the number pad: one worked case per
// form to prove the wiring, the saved unit slots, the sex list that starts unpicked, and the risk grid.
#include "calculators/KdigoRiskGrid.h"
#include "resources/NewEquationIds.h"
#include "tests/forms/FormTestSupport_A.h"

#include <QTest>

namespace {

using namespace formtest_a;
using namespace neweqids;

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
                  {step(ckdepi::Age, "60"), step(ckdepi::Sex, "#0"), step(ckdepi::Creatinine, "100"),
                   step(ckdepi::Acr, "40"), step(ckdepi::AcrUnits, "#1"), "calculate"},
                  {{ckdepi::Egfr, "74"}, {ckdepi::Risk, "G2 A3: high risk"}},
                  {},
                  {0, 1}},
             // Slot 0 creatinine unit, slot 1 ACR unit; 0.9 mg/dl for a woman of 55: 75.
             Case{"CkdEpiSavedUnitsUsed",
                  {step(ckdepi::Age, "55"), step(ckdepi::Sex, "#1"), step(ckdepi::Creatinine, "0.9"),
                   "calculate"},
                  {{ckdepi::CreatinineUnit, "mg/dl"},
                   {ckdepi::AcrUnits, "mg/mmol"},
                   {ckdepi::Egfr, "75"},
                   {ckdepi::Risk, ""}},
                  {2, 1},
                  {2, 1}},
             Case{"CkdEpiNoSexNoResult",
                  {step(ckdepi::Age, "60"), step(ckdepi::Creatinine, "100"), "calculate"},
                  {{ckdepi::Sex, ""}, {ckdepi::Egfr, ""}}}});
    add(24, {Case{"CystatinWorkedMan60",
                  {step(cystatin::Age, "60"), step(cystatin::Sex, "#0"), step(cystatin::Cystatin, "1.0"),
                   step(cystatin::Creatinine, "88.4"), "calculate"},
                  {{cystatin::EgfrCys, "78"}, {cystatin::EgfrCrCys, "85"}},
                  {},
                  {0}}});
    add(25,
        {Case{"QTcWorkedRate75",
              {step(qtc4::QtInterval, "400"), step(qtc4::QtUnit, "#1"), step(qtc4::Rate, "75"), "calculate"},
              {{qtc4::Bazett, "447"},
               {qtc4::Fridericia, "431"},
               {qtc4::Framingham, "431"},
               {qtc4::Hodges, "426"}},
              {},
              {1, 0}},
         Case{"QTcRrInMsInstead",
              {step(qtc4::QtInterval, "0.4"), step(qtc4::Rr, "800"), step(qtc4::RrUnit, "#1"), "calculate"},
              {{qtc4::Bazett, "447"}, {qtc4::Hodges, "426"}},
              {},
              {0, 1}}});
    add(26, {Case{"MifflinWorkedManInKcal",
                  {step(mifflin::Weight, "70"), step(mifflin::Height, "175"), step(mifflin::Age, "40"),
                   step(mifflin::Sex, "#0"), step(mifflin::EnergyUnit, "#1"), "calculate"},
                  {{mifflin::Energy, "1599"}},
                  {},
                  {0, 0, 1}},
             // A result unit picked while a result shows re-expresses it: 1598.75 kcal is 6692.4 kJ.
             Case{"MifflinResultUnitReexpressed",
                  {step(mifflin::Weight, "70"), step(mifflin::Height, "175"), step(mifflin::Age, "40"),
                   step(mifflin::Sex, "#0"), "calculate", step(mifflin::EnergyUnit, "#0")},
                  {{mifflin::Energy, "6692"}},
                  {0, 0, 1},
                  {0, 0, 0}}});
    add(27, {Case{"PbwWorkedMan175Actual100",
                  {step(pbw::Sex, "#0"), step(pbw::Height, "175"), step(pbw::Weight, "100"), "calculate"},
                  {{pbw::Predicted, "70.6"},
                   {pbw::Tidal6, "423"},
                   {pbw::Tidal8, "565"},
                   {pbw::Adjusted, "82.3"},
                   {pbw::AdjustedUnit, "kg"}},
                  {},
                  {0, 0, 0}},
             Case{"PbwInPounds",
                  {step(pbw::Sex, "#0"), step(pbw::Height, "175"), step(pbw::Weight, "220.46"), "calculate"},
                  {{pbw::Predicted, "155.6"}, {pbw::Adjusted, "181.5"}, {pbw::AdjustedUnit, "lb"}},
                  {0, 1, 1},
                  {0, 1, 1}}});
    add(28, {Case{"AnionGapWorked",
                  {step(aggap::Sodium, "140"), step(aggap::Chloride, "100"), step(aggap::Bicarbonate, "12"),
                   step(aggap::Albumin, "2.0"), step(aggap::AlbuminUnit, "#1"), "calculate"},
                  {{aggap::Gap, "28.0"}, {aggap::Corrected, "33.0"}, {aggap::Ratio, "1.75"}},
                  {},
                  {1}}});
    add(29, {Case{"FEUreaWorked",
                  {step(feurea::PlasmaUrea, "10"), step(feurea::UrineUrea, "300"),
                   step(feurea::PlasmaCreatinine, "150"), step(feurea::UrineCreatinine, "10"),
                   step(feurea::UrineCreatinineUnit, "#1"), "calculate"},
                  {{feurea::Percent, "45.0"}},
                  {},
                  {0, 0, 0, 1}}});
    add(30, {Case{"PaO2FiO2WorkedInKpa",
                  {step(pf::PaO2, "10.7"), step(pf::FiO2, "40"), "calculate"},
                  {{pf::Ratio, "201"}},
                  {},
                  {0}},
             Case{"PaO2FiO2SavedMmHg",
                  {step(pf::PaO2, "80"), step(pf::FiO2, "40"), "calculate"},
                  {{pf::Ratio, "200"}},
                  {1},
                  {1}}});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Newer, FormCase, testing::ValuesIn(newerForms()), CaseName{});

// The hint line names what the form itself needs: a sex, a rate or RR, and rates that agree.
TEST(NewerFormHints, SexRateAndConflict)
{
    std::unique_ptr<CalculatorForm> ckd = openForm(23);
    applyAll(*ckd, {step(ckdepi::Age, "60"), step(ckdepi::Creatinine, "100"), "calculate"});
    ASSERT_EQ(ckd->hints().size(), 1u);
    EXPECT_EQ(ckd->hints()[0].item, ckdepi::Sex);
    EXPECT_EQ(ckd->hints()[0].kind, CalculatorForm::HintKind::Missing);

    std::unique_ptr<CalculatorForm> qtc = openForm(25);
    applyAll(*qtc, {step(qtc4::QtInterval, "0.4"), "calculate"});
    ASSERT_EQ(qtc->hints().size(), 1u);
    EXPECT_EQ(qtc->hints()[0].text, QStringLiteral("Heart rate or RR is missing."));
    applyAll(*qtc, {step(qtc4::Rate, "60"), step(qtc4::Rr, "0.8"), "calculate"});
    ASSERT_EQ(qtc->hints().size(), 1u);
    EXPECT_EQ(qtc->hints()[0].kind, CalculatorForm::HintKind::Implausible);
    EXPECT_EQ(qtc->itemText(qtc4::Bazett), QString());
    applyAll(*qtc, {"reset"});
    EXPECT_TRUE(qtc->hints().empty());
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
    tapInto(ckdepi::Age, "60");
    tapInto(ckdepi::Creatinine, "100");
    tapInto(ckdepi::Acr, "3.5");
    ASSERT_TRUE(form->pickListEntry(ckdepi::Sex, 0));
    ASSERT_TRUE(form->pickListEntry(ckdepi::AcrUnits, 1));
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(form->itemText(ckdepi::Age), QStringLiteral("60"));
    EXPECT_EQ(form->itemText(ckdepi::Egfr), QStringLiteral("74"));
    const auto* grid = form->findChild<KdigoRiskGrid*>();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->gfrStage(), GfrStage::G2);
    EXPECT_EQ(grid->albuminuriaStage(), AlbuminuriaStage::A2);
    EXPECT_EQ(form->itemText(ckdepi::Risk), QStringLiteral("G2 A2: moderately increased risk"));

    type(*form, ckdepi::Acr, QString());
    ASSERT_TRUE(form->sendCommand(cmd::Calculate));
    EXPECT_EQ(grid->gfrStage(), GfrStage::G2);
    EXPECT_FALSE(grid->albuminuriaStage());
    EXPECT_EQ(form->itemText(ckdepi::Risk), QString());
}

} // namespace
