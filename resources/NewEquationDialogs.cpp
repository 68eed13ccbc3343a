// Forms of the newer calculators: 240 to 247, 251 and 262 to 266. Same grid as the handheld's forms (156 x
// 177 dialog units, labels right-aligned in the first column, boxes at 58, unit lists at 102); the pad sits
// below 121, where the input panel docks.
#include "resources/DialogGroups.h"
#include "resources/NewEquationIds.h"

#include <initializer_list>

using namespace platform;
using namespace dialogs;

namespace {

using Controls = std::vector<ControlTemplate>;

Controls join(std::initializer_list<Controls> parts)
{
    Controls all;
    for (const Controls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// At the top: the first row's focus frame starts right under it.
Controls title(const QString& text)
{
    return {Label(kNoId, text, 7, 1, 142, 8, Center)};
}

// A label, its box at 58 and either a unit list (listId) or a fixed unit's label at 102.
Controls input(const QString& label, int y, int editId, int listId, const QString& unit = QString())
{
    Controls c{Label(kNoId, label, 2, y + 2, 53, 8, Right), EditBox(editId, 58, y, 40, 13)};
    if (listId)
        c.push_back(ComboBox(listId, 102, y, 46, 80));
    else if (!unit.isEmpty())
        c.push_back(Label(kNoId, unit, 102, y + 2, 50, 8));
    return c;
}

Controls sexList(int y, int listId)
{
    return {Label(kNoId, QStringLiteral("Sex:"), 2, y + 2, 53, 8, Right), ComboBox(listId, 58, y, 40, 40)};
}

// Age and sex on one row: the age box at 29, the sex list at 96 (room for a longer word than "Sex:").
Controls ageAndSex(int y, int ageId, int sexId)
{
    return {Label(kNoId, QStringLiteral("Age:"), 2, y + 2, 25, 8, Right), EditBox(ageId, 29, y, 28, 13),
            Label(kNoId, QStringLiteral("Sex:"), 59, y + 2, 35, 8, Right), ComboBox(sexId, 96, y, 46, 40)};
}

Controls separator(int y)
{
    return {Label(kNoId, QStringLiteral("-"), 7, y, 142, 8)};
}

// A result: its large label, the field at 58 and a unit list or a unit label at 102.
Controls result(const QString& label, int y, int fieldId, int listId, const QString& unit = QString())
{
    Controls c{Label(kNoId, label, 2, y + 1, 53, 12, Right),
               TextField(fieldId, QString(), 58, y, 40, 13, ResultField)};
    if (listId)
        c.push_back(ComboBox(listId, 102, y, 46, 60));
    else if (!unit.isEmpty())
        c.push_back(Label(kNoId, unit, 101, y + 3, 55, 8));
    return c;
}

Controls pad(int id, int x, int cx)
{
    return {CustomControl(id, kNumberPad, kCustom1, x, 122, cx, 48)};
}

} // namespace

const std::vector<DialogTemplate>& NewEquationDialogs()
{
    const QString gfrUnit = QStringLiteral("ml/min/1.73m2");
    static const std::vector<DialogTemplate> dialogs{
        {240, QStringLiteral("eGFR (CKD-EPI 2021)"), 156, 177, 8, kShellFont,
         join({
             ageAndSex(5, idc::CCkdEpi2021::Age, idc::CCkdEpi2021::Sex),
             input(QStringLiteral("Creatinine:"), 20, idc::CCkdEpi2021::Creatinine,
                   idc::CCkdEpi2021::CreatinineUnit),
             input(QStringLiteral("ACR (opt.):"), 35, idc::CCkdEpi2021::Acr, idc::CCkdEpi2021::AcrUnits),
             separator(49),
             // The frame's category line goes under each result that has one: about 17 units.
             result(QStringLiteral("+eGFR:"), 52, idc::CCkdEpi2021::Egfr, 0, gfrUnit),
             // Two lines: "G2 A2: moderately increased risk" is longer than the box is wide.
             {Label(kNoId, QStringLiteral("KDIGO:"), 2, 86, 53, 8, Right),
              TextField(idc::CCkdEpi2021::Risk, QString(), 58, 81, 91, 19, ResultField),
              CustomControl(idc::CCkdEpi2021::Grid, QStringLiteral("QuorvaneRiskGrid"), QString(), 7, 100,
                            142, 24)},
             pad(idc::CCkdEpi2021::NumberPad, 46, 59),
         })},
        {241, QStringLiteral("eGFR (Cystatin C)"), 156, 177, 8, kShellFont,
         join({
             input(QStringLiteral("Age:"), 4, idc::CCystatinGfr::Age, 0, QStringLiteral("Years")),
             sexList(18, idc::CCystatinGfr::Sex),
             input(QStringLiteral("Cystatin C:"), 32, idc::CCystatinGfr::Cystatin, 0, QStringLiteral("mg/L")),
             input(QStringLiteral("Creat. (opt.):"), 46, idc::CCystatinGfr::Creatinine,
                   idc::CCystatinGfr::CreatinineUnit),
             separator(60),
             // Each result has its category line under it.
             result(QStringLiteral("+eGFRcys:"), 63, idc::CCystatinGfr::EgfrCys, 0, gfrUnit),
             result(QStringLiteral("+eGFRcr-cys:"), 94, idc::CCystatinGfr::EgfrCrCys, 0, gfrUnit),
             pad(idc::CCystatinGfr::NumberPad, 46, 59),
         })},
        {242, QStringLiteral("QTc (Four Formulas)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("QTc (Four Formulas)")),
             input(QStringLiteral("QT:"), 14, idc::CQTcFormulas::QtInterval, idc::CQTcFormulas::QtUnit),
             input(QStringLiteral("Heart rate:"), 28, idc::CQTcFormulas::Rate, 0, QStringLiteral("/min")),
             input(QStringLiteral("or RR:"), 42, idc::CQTcFormulas::Rr, idc::CQTcFormulas::RrUnit),
             separator(56),
             // Fridericia, the correction of drug studies, with its category line; the other three
             // side by side under it.
             result(QStringLiteral("+Fridericia:"), 59, idc::CQTcFormulas::Fridericia, 0,
                    QStringLiteral("ms")),
             {Label(kNoId, QStringLiteral("Bazett"), 7, 88, 44, 8, Center),
              Label(kNoId, QStringLiteral("Framingham"), 56, 88, 44, 8, Center),
              Label(kNoId, QStringLiteral("Hodges"), 105, 88, 44, 8, Center),
              TextField(idc::CQTcFormulas::Bazett, QString(), 11, 100, 36, 13, ResultField),
              TextField(idc::CQTcFormulas::Framingham, QString(), 60, 100, 36, 13, ResultField),
              TextField(idc::CQTcFormulas::Hodges, QString(), 109, 100, 36, 13, ResultField),
              Label(kNoId, QStringLiteral("ms"), 147, 103, 13, 8)},
             pad(idc::CQTcFormulas::NumberPad, 46, 59),
         })},
        {243, QStringLiteral("Resting Energy (Mifflin)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Resting Energy (Mifflin-St Jeor)")),
             input(QStringLiteral("Weight:"), 14, idc::CMifflinStJeor::Weight,
                   idc::CMifflinStJeor::WeightUnit),
             input(QStringLiteral("Height:"), 28, idc::CMifflinStJeor::Height,
                   idc::CMifflinStJeor::HeightUnit),
             input(QStringLiteral("Age:"), 42, idc::CMifflinStJeor::Age, 0, QStringLiteral("Years")),
             sexList(56, idc::CMifflinStJeor::Sex),
             separator(70),
             result(QStringLiteral("+REE:"), 74, idc::CMifflinStJeor::Energy,
                    idc::CMifflinStJeor::EnergyUnit),
             {Label(kNoId, QStringLiteral("per day"), 102, 89, 46, 8)},
             pad(idc::CMifflinStJeor::NumberPad, 46, 59),
         })},
        {244, QStringLiteral("Predicted Body Weight"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Predicted Body Weight")),
             sexList(14, idc::CPredictedBodyWeight::Sex),
             input(QStringLiteral("Height:"), 28, idc::CPredictedBodyWeight::Height,
                   idc::CPredictedBodyWeight::HeightUnit),
             input(QStringLiteral("Actual (opt.):"), 42, idc::CPredictedBodyWeight::Weight,
                   idc::CPredictedBodyWeight::WeightUnit),
             separator(56),
             result(QStringLiteral("+PBW:"), 59, idc::CPredictedBodyWeight::Predicted,
                    idc::CPredictedBodyWeight::ResultUnit),
             result(QStringLiteral("6 ml/kg:"), 74, idc::CPredictedBodyWeight::Tidal6, 0,
                    QStringLiteral("ml")),
             result(QStringLiteral("8 ml/kg:"), 89, idc::CPredictedBodyWeight::Tidal8, 0,
                    QStringLiteral("ml")),
             result(QStringLiteral("Adjusted:"), 104, idc::CPredictedBodyWeight::Adjusted, 0),
             {TextField(idc::CPredictedBodyWeight::AdjustedUnit, QString(), 102, 107, 46, 8)},
             pad(idc::CPredictedBodyWeight::NumberPad, 46, 59),
         })},
        {245, QStringLiteral("Anion Gap (Albumin)"), 156, 177, 8, kShellFont,
         join({
             input(QStringLiteral("Serum Na:"), 4, idc::CAnionGapAlbumin::Sodium, 0,
                   QStringLiteral("mmol/l")),
             input(QStringLiteral("Serum Cl:"), 18, idc::CAnionGapAlbumin::Chloride, 0,
                   QStringLiteral("mmol/l")),
             input(QStringLiteral("HCO3:"), 32, idc::CAnionGapAlbumin::Bicarbonate, 0,
                   QStringLiteral("mmol/l")),
             input(QStringLiteral("Albumin:"), 46, idc::CAnionGapAlbumin::Albumin,
                   idc::CAnionGapAlbumin::AlbuminUnit),
             separator(60),
             // The gap and the corrected gap side by side (mmol/l); the category lines go under the
             // corrected gap and the ratio.
             {Label(kNoId, QStringLiteral("AG:"), 2, 65, 20, 8, Right),
              TextField(idc::CAnionGapAlbumin::Gap, QString(), 24, 63, 30, 13, ResultField),
              Label(kNoId, QStringLiteral("+Corr. AG:"), 56, 64, 40, 12, Right),
              TextField(idc::CAnionGapAlbumin::Corrected, QString(), 98, 63, 30, 13, ResultField),
              Label(kNoId, QStringLiteral("mmol/l"), 130, 66, 26, 8)},
             // Wide enough for "Not applicable".
             {Label(kNoId, QStringLiteral("Delta ratio:"), 2, 95, 53, 12, Right),
              TextField(idc::CAnionGapAlbumin::Ratio, QString(), 58, 94, 90, 13, ResultField)},
             pad(idc::CAnionGapAlbumin::NumberPad, 46, 59),
         })},
        {246, QStringLiteral("FEUrea"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Fractional Excretion of Urea")),
             input(QStringLiteral("Plasma urea:"), 14, idc::CFEUrea::PlasmaUrea,
                   idc::CFEUrea::PlasmaUreaUnit),
             input(QStringLiteral("Urine urea:"), 28, idc::CFEUrea::UrineUrea, idc::CFEUrea::UrineUreaUnit),
             input(QStringLiteral("Plasma creat.:"), 42, idc::CFEUrea::PlasmaCreatinine,
                   idc::CFEUrea::PlasmaCreatinineUnit),
             input(QStringLiteral("Urine creat.:"), 56, idc::CFEUrea::UrineCreatinine,
                   idc::CFEUrea::UrineCreatinineUnit),
             separator(70),
             result(QStringLiteral("+FEUrea:"), 74, idc::CFEUrea::Percent, 0, QStringLiteral("%")),
             pad(idc::CFEUrea::NumberPad, 46, 59),
         })},
        {247, QStringLiteral("PaO2 FiO2 Ratio"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("PaO2/FiO2 Ratio")),
             input(QStringLiteral("PaO2:"), 14, idc::CPaO2FiO2::PaO2, idc::CPaO2FiO2::PaO2Unit),
             input(QStringLiteral("FiO2:"), 28, idc::CPaO2FiO2::FiO2, 0, QStringLiteral("%")),
             separator(43),
             result(QStringLiteral("+P/F:"), 47, idc::CPaO2FiO2::Ratio, 0, QStringLiteral("mmHg")),
             pad(idc::CPaO2FiO2::NumberPad, 46, 59),
         })},
        {251, QStringLiteral("Mean Arterial Pressure"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Mean Arterial Pressure")),
             input(QStringLiteral("Systolic:"), 14, idc::CMeanArterialPressure::Systolic,
                   idc::CMeanArterialPressure::SystolicUnit),
             input(QStringLiteral("Diastolic:"), 28, idc::CMeanArterialPressure::Diastolic,
                   idc::CMeanArterialPressure::DiastolicUnit),
             separator(43),
             result(QStringLiteral("+MAP:"), 47, idc::CMeanArterialPressure::Map,
                    idc::CMeanArterialPressure::MapUnit),
             pad(idc::CMeanArterialPressure::NumberPad, 46, 59),
         })},
        {262, QStringLiteral("Kidney Failure Risk"), 156, 177, 8, kShellFont,
         join({
             ageAndSex(5, idc::CKidneyFailureRisk::Age, idc::CKidneyFailureRisk::Sex),
             input(QStringLiteral("eGFR:"), 20, idc::CKidneyFailureRisk::Egfr, 0,
                   QStringLiteral("ml/min/1.73m2")),
             input(QStringLiteral("ACR:"), 34, idc::CKidneyFailureRisk::Acr,
                   idc::CKidneyFailureRisk::AcrUnit),
             {Label(kNoId, QStringLiteral("Region:"), 2, 50, 53, 8, Right),
              ComboBox(idc::CKidneyFailureRisk::Region, 58, 48, 90, 40)},
             separator(62),
             // Each risk has its category line under it.
             result(QStringLiteral("+2 years:"), 65, idc::CKidneyFailureRisk::TwoYear, 0,
                    QStringLiteral("%")),
             result(QStringLiteral("+5 years:"), 94, idc::CKidneyFailureRisk::FiveYear, 0,
                    QStringLiteral("%")),
             pad(idc::CKidneyFailureRisk::NumberPad, 46, 59),
         })},
        {263, QStringLiteral("eGFR (EKFC)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("eGFR (EKFC)")),
             input(QStringLiteral("Age:"), 14, idc::CEkfc::Age, 0, QStringLiteral("Years")),
             sexList(28, idc::CEkfc::Sex),
             input(QStringLiteral("Creatinine:"), 42, idc::CEkfc::Creatinine, idc::CEkfc::CreatinineUnit),
             separator(56),
             result(QStringLiteral("+eGFR:"), 59, idc::CEkfc::Egfr, 0, gfrUnit),
             pad(idc::CEkfc::NumberPad, 46, 59),
         })},
        {264, QStringLiteral("eGFR (Children)"), 156, 177, 8, kShellFont,
         join({
             ageAndSex(5, idc::CChildrenGfr::Age, idc::CChildrenGfr::Sex),
             input(QStringLiteral("Height:"), 20, idc::CChildrenGfr::Height, idc::CChildrenGfr::HeightUnit),
             input(QStringLiteral("Creatinine:"), 34, idc::CChildrenGfr::Creatinine,
                   idc::CChildrenGfr::CreatinineUnit),
             separator(48),
             result(QStringLiteral("+Schwartz:"), 51, idc::CChildrenGfr::Schwartz, 0, gfrUnit),
             result(QStringLiteral("+CKiD U25:"), 82, idc::CChildrenGfr::U25, 0, gfrUnit),
             pad(idc::CChildrenGfr::NumberPad, 46, 59),
         })},
        {265, QStringLiteral("Free Water Deficit"), 156, 177, 8, kShellFont,
         join({
             input(QStringLiteral("Weight:"), 4, idc::CFreeWaterDeficit::Weight,
                   idc::CFreeWaterDeficit::WeightUnit),
             ageAndSex(18, idc::CFreeWaterDeficit::Age, idc::CFreeWaterDeficit::Sex),
             input(QStringLiteral("Serum Na:"), 32, idc::CFreeWaterDeficit::Sodium, 0,
                   QStringLiteral("mmol/l")),
             input(QStringLiteral("Target Na:"), 46, idc::CFreeWaterDeficit::Target, 0,
                   QStringLiteral("mmol/l")),
             {Label(kNoId, QStringLiteral("Infusate:"), 2, 62, 53, 8, Right),
              ComboBox(idc::CFreeWaterDeficit::Infusate, 58, 60, 90, 80)},
             separator(73),
             // The body water and the deficit side by side (litres); the change per litre has its
             // category line under it.
             {Label(kNoId, QStringLiteral("TBW:"), 2, 78, 25, 8, Right),
              TextField(idc::CFreeWaterDeficit::TotalBodyWater, QString(), 29, 76, 28, 13, ResultField),
              Label(kNoId, QStringLiteral("L"), 59, 78, 8, 8),
              Label(kNoId, QStringLiteral("Deficit:"), 66, 78, 30, 8, Right),
              TextField(idc::CFreeWaterDeficit::Deficit, QString(), 98, 76, 50, 13, ResultField),
              Label(kNoId, QStringLiteral("L"), 150, 78, 6, 8)},
             result(QStringLiteral("+Na per L:"), 91, idc::CFreeWaterDeficit::Change, 0,
                    QStringLiteral("mmol/l")),
             pad(idc::CFreeWaterDeficit::NumberPad, 46, 59),
         })},
        {266, QStringLiteral("Expected PaCO2 (Winter)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Expected PaCO2 (Winter)")),
             input(QStringLiteral("HCO3:"), 14, idc::CWinterFormula::Bicarbonate, 0,
                   QStringLiteral("mmol/l")),
             input(QStringLiteral("PaCO2 (opt.):"), 28, idc::CWinterFormula::Paco2,
                   idc::CWinterFormula::Paco2Unit),
             separator(42),
             // Wide enough for "Not applicable".
             {Label(kNoId, QStringLiteral("Expected:"), 2, 47, 53, 12, Right),
              TextField(idc::CWinterFormula::Expected, QString(), 58, 46, 40, 13, ResultField),
              ComboBox(idc::CWinterFormula::ExpectedUnit, 102, 46, 46, 60),
              Label(kNoId, QStringLiteral("Range:"), 2, 63, 53, 8, Right),
              TextField(idc::CWinterFormula::Range, QString(), 58, 61, 90, 13, ResultField),
              Label(kNoId, QStringLiteral("Verdict:"), 2, 78, 53, 8, Right),
              TextField(idc::CWinterFormula::Measured, QString(), 58, 76, 90, 22, ResultField)},
             pad(idc::CWinterFormula::NumberPad, 46, 59),
         })},
    };
    return dialogs;
}
