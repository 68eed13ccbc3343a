// What the interpretation pages say about the program must agree with what it does: a row names a
// page, words it must hold and words it must no longer hold.
#include "tests/common/TestSupport.h"

#include <QFile>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

struct FactRow {
    const char* name; // the test's name
    const char* page; // entry name: folder and file of the page
    QStringList holds;
    QStringList lacks{};
};

void PrintTo(const FactRow& row, std::ostream* os)
{
    *os << row.name;
}

QString pageText(const char* page)
{
    const QString name = QString::fromUtf8(page);
    QFile file(testsupport::buildDir() + "/device/Program Files/Quorvane/" + name + "/" + name + ".htm");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Windows-1252 pages written with entities: Latin-1 reads them as they are.
    return QString::fromLatin1(file.readAll());
}

class PageFacts : public ::testing::TestWithParam<FactRow> {};

TEST_P(PageFacts, AgreeWithTheProgram)
{
    const FactRow& row = GetParam();
    const QString text = pageText(row.page);
    ASSERT_FALSE(text.isEmpty()) << row.page;
    for (const QString& words : row.holds)
        EXPECT_TRUE(text.contains(words)) << row.page << " lacks: " << words.toStdString();
    for (const QString& words : row.lacks)
        EXPECT_FALSE(text.contains(words)) << row.page << " still says: " << words.toStdString();
}

const QString kSexNotPicked = QStringLiteral("so does a sex not picked");

INSTANTIATE_TEST_SUITE_P(
    Pages, PageFacts,
    ::testing::Values(
        FactRow{"OsmolarExampleAsComputed", "Plasma Osmolar Gap", {"290.0 and 10.0", "2.80112"}, {"289.9"}},
        FactRow{"Mdrd4SteersToCkdEpi",
                "GFR (Levey 4 Variable Equation)",
                {"&quot;eGFR (CKD-EPI 2021)&quot; (calculator 23)", "186 and 1.21 on purpose",
                 "Sex is not picked"},
                {"which this program does not offer"}},
        FactRow{"Mdrd6SteersToCkdEpi",
                "GFR (Levey 6 Variable Equation)",
                {"&quot;eGFR (CKD-EPI 2021)&quot; (calculator 23)", "Sex is not picked"},
                {"which this program does not offer", "pick the unit again"}},
        FactRow{"QtcFourFormulasHasNoSex", "QTc (Four Formulas)", {}, {kSexNotPicked}},
        FactRow{"AnionGapAlbuminHasNoSex",
                "Anion Gap (Albumin)",
                {"below 22", "Not applicable", "3&ndash;11 mmol/l"},
                {kSexNotPicked, "HCO3 is below 24"}},
        FactRow{"FeureaHasNoSexAndNamesItsUnits", "FEUrea", {"mg/dL BUN", "mg/dL UUN"}, {kSexNotPicked}},
        FactRow{"PfHasNoSexAndNamesThe2024Definition",
                "PaO2 FiO2 Ratio",
                {"2024 global definition", "high-flow nasal oxygen", "SpO<sub>2</sub>/FiO<sub>2</sub>"},
                {kSexNotPicked}},
        FactRow{"AncMatchesItsChecks",
                "Absolute Neutrophil Count",
                {"checked against 0&ndash;100%"},
                {"Percentages are not checked"}},
        FactRow{"CockcroftAgeStatementsAgree",
                "Estimated Clearance of Creatinine (Cockroft)",
                {"1.03 on purpose", "Sex is not picked"},
                {"Age is not checked", "starts on Male"}},
        FactRow{"CockcroftNamesTheWeightUsed",
                "Estimated Clearance of Creatinine (Cockroft)",
                {"IBW + 0.4 &times; (actual &minus; IBW)",
                 "nothing to adjust: Quorvane uses the actual weight", "not read at all", "82.3 kg",
                 "Winter MA"},
                {"IBW + 0.4 &times; excess"}},
        FactRow{
            "CkdEpiNamesCockcroftForDrugLabels", "eGFR (CKD-EPI 2021)", {"Most drug labels", "Cockcroft"}},
        FactRow{
            "CystatinSaysHowToDeIndex", "eGFR (Cystatin C)", {"de-index", "body surface area &divide; 1.73"}},
        FactRow{"EnergyKeepsItsKilojouleFactor", "Basal Energy Expenditure", {"4.186 kJ", "on purpose"}},
        FactRow{"FickIndexUsesTheBsa",
                "Cardiac output (Fick)",
                {"CO &divide; BSA", "1.6 L/min/m&sup2;"},
                {"115.6", "not used in the calculation"}},
        FactRow{"PbwSaysItsRules", "Predicted Body Weight", {"above 120% of the PBW", "152.4 cm (60 in)"}},
        FactRow{"MicroalbuminuriaInMgPerLitre",
                "Microalbuminuria",
                {"mg/L", "3.0 mg/mmol"},
                {"entered in g/l divided by 1000"}},
        FactRow{"MeasuredClearanceBsaStartsEmpty",
                "Creatinine Clearance (Measured)",
                {"not normalised: no BSA"},
                {"starts at 1.72"}},
        FactRow{
            "AaNamesItsLimitInTheShownUnit", "Alveolar Arterial Gradient", {"age &divide; 30 + 0.53 kPa"}},
        FactRow{"BmiClassIsTheWhoAdultOne", "Body Mass Index", {"WHO adult class"}},
        FactRow{"QtcNamesLimitsInTheShownUnit",
                "QTc",
                {"in the unit the result is shown in"},
                {"in ms whatever the result unit"}},
        FactRow{"AgeHintsABirthAfterTheDate",
                "Age Calculator",
                {"after the date of calculation"},
                {"any two dates are accepted"}}),
    [](const testing::TestParamInfo<FactRow>& info) { return std::string(info.param.name); });

} // namespace
