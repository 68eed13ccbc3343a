// Forms of the newer calculators: 240 to 247. Same grid as the handheld's forms (156 x 177 dialog
// units, labels right-aligned in the first column, boxes at 58, unit lists at 102); the pad sits
// below 121, where the input panel docks.
#include "resources/DialogGroups.h"
#include "resources/NewEquationIds.h"

#include <initializer_list>

using namespace platform;
using namespace dialogs;
using namespace neweqids;

namespace {

using Controls = std::vector<ControlTemplate>;

Controls join(std::initializer_list<Controls> parts)
{
    Controls all;
    for (const Controls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

Controls title(const QString& text)
{
    return {Label(kNoId, text, 7, 4, 142, 8, Center)};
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

Controls pad(int x, int cx)
{
    return {CustomControl(kPad, kNumberPad, kCustom1, x, 122, cx, 48)};
}

} // namespace

const std::vector<DialogTemplate>& NewEquationDialogs()
{
    const QString gfrUnit = QStringLiteral("ml/min/1.73m2");
    static const std::vector<DialogTemplate> dialogs{
        {240, QStringLiteral("eGFR (CKD-EPI 2021)"), 156, 177, 8, kShellFont,
         join({
             {Label(kNoId, QStringLiteral("Age:"), 2, 7, 25, 8, Right), EditBox(ckdepi::Age, 29, 5, 28, 13),
              Label(kNoId, QStringLiteral("Sex:"), 60, 7, 20, 8, Right),
              ComboBox(ckdepi::Sex, 82, 5, 46, 40)},
             input(QStringLiteral("Creatinine:"), 20, ckdepi::Creatinine, ckdepi::CreatinineUnit),
             input(QStringLiteral("ACR (opt.):"), 35, ckdepi::Acr, ckdepi::AcrUnits),
             separator(49),
             result(QStringLiteral("+eGFR:"), 52, ckdepi::Egfr, 0, gfrUnit),
             {Label(kNoId, QStringLiteral("KDIGO:"), 2, 77, 53, 8, Right),
              TextField(ckdepi::Risk, QString(), 58, 76, 91, 11, ResultField),
              CustomControl(ckdepi::Grid, QStringLiteral("QuorvaneRiskGrid"), QString(), 7, 89, 142, 32)},
             pad(46, 59),
         })},
        {241, QStringLiteral("eGFR (Cystatin C)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("eGFR (Cystatin C)")),
             input(QStringLiteral("Age:"), 14, cystatin::Age, 0, QStringLiteral("Years")),
             sexList(28, cystatin::Sex),
             input(QStringLiteral("Cystatin C:"), 42, cystatin::Cystatin, 0, QStringLiteral("mg/L")),
             input(QStringLiteral("Creat. (opt.):"), 56, cystatin::Creatinine, cystatin::CreatinineUnit),
             separator(70),
             result(QStringLiteral("+eGFRcys:"), 73, cystatin::EgfrCys, 0, gfrUnit),
             result(QStringLiteral("+eGFRcr-cys:"), 97, cystatin::EgfrCrCys, 0, gfrUnit),
             pad(46, 59),
         })},
        {242, QStringLiteral("QTc (Four Formulas)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("QTc (Four Formulas)")),
             input(QStringLiteral("QT:"), 14, qtc4::QtInterval, qtc4::QtUnit),
             input(QStringLiteral("Heart rate:"), 28, qtc4::Rate, 0, QStringLiteral("/min")),
             input(QStringLiteral("or RR:"), 42, qtc4::Rr, qtc4::RrUnit),
             separator(56),
             result(QStringLiteral("Bazett:"), 59, qtc4::Bazett, 0, QStringLiteral("ms")),
             result(QStringLiteral("Fridericia:"), 74, qtc4::Fridericia, 0, QStringLiteral("ms")),
             result(QStringLiteral("Framingham:"), 89, qtc4::Framingham, 0, QStringLiteral("ms")),
             result(QStringLiteral("Hodges:"), 104, qtc4::Hodges, 0, QStringLiteral("ms")),
             pad(46, 59),
         })},
        {243, QStringLiteral("Resting Energy (Mifflin)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Resting Energy (Mifflin-St Jeor)")),
             input(QStringLiteral("Weight:"), 14, mifflin::Weight, mifflin::WeightUnit),
             input(QStringLiteral("Height:"), 28, mifflin::Height, mifflin::HeightUnit),
             input(QStringLiteral("Age:"), 42, mifflin::Age, 0, QStringLiteral("Years")),
             sexList(56, mifflin::Sex),
             separator(70),
             result(QStringLiteral("+REE:"), 74, mifflin::Energy, mifflin::EnergyUnit),
             {Label(kNoId, QStringLiteral("per day"), 102, 89, 46, 8)},
             pad(46, 59),
         })},
        {244, QStringLiteral("Predicted Body Weight"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Predicted Body Weight")),
             sexList(14, pbw::Sex),
             input(QStringLiteral("Height:"), 28, pbw::Height, pbw::HeightUnit),
             input(QStringLiteral("Actual (opt.):"), 42, pbw::Weight, pbw::WeightUnit),
             separator(56),
             result(QStringLiteral("+PBW:"), 59, pbw::Predicted, pbw::ResultUnit),
             result(QStringLiteral("6 ml/kg:"), 74, pbw::Tidal6, 0, QStringLiteral("ml")),
             result(QStringLiteral("8 ml/kg:"), 89, pbw::Tidal8, 0, QStringLiteral("ml")),
             result(QStringLiteral("Adjusted:"), 104, pbw::Adjusted, 0),
             {TextField(pbw::AdjustedUnit, QString(), 102, 107, 46, 8)},
             pad(46, 59),
         })},
        {245, QStringLiteral("Anion Gap (Albumin)"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Anion Gap (Albumin)")),
             input(QStringLiteral("Serum Na:"), 14, aggap::Sodium, 0, QStringLiteral("mmol/l")),
             input(QStringLiteral("Serum Cl:"), 28, aggap::Chloride, 0, QStringLiteral("mmol/l")),
             input(QStringLiteral("HCO3:"), 42, aggap::Bicarbonate, 0, QStringLiteral("mmol/l")),
             input(QStringLiteral("Albumin:"), 56, aggap::Albumin, aggap::AlbuminUnit),
             separator(70),
             result(QStringLiteral("Anion gap:"), 73, aggap::Gap, 0, QStringLiteral("mmol/l")),
             result(QStringLiteral("+Corr. AG:"), 87, aggap::Corrected, 0, QStringLiteral("mmol/l")),
             result(QStringLiteral("Delta ratio:"), 104, aggap::Ratio, 0),
             pad(46, 59),
         })},
        {246, QStringLiteral("FEUrea"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("Fractional Excretion of Urea")),
             input(QStringLiteral("Plasma urea:"), 14, feurea::PlasmaUrea, feurea::PlasmaUreaUnit),
             input(QStringLiteral("Urine urea:"), 28, feurea::UrineUrea, feurea::UrineUreaUnit),
             input(QStringLiteral("Plasma creat.:"), 42, feurea::PlasmaCreatinine,
                   feurea::PlasmaCreatinineUnit),
             input(QStringLiteral("Urine creat.:"), 56, feurea::UrineCreatinine, feurea::UrineCreatinineUnit),
             separator(70),
             result(QStringLiteral("+FEUrea:"), 74, feurea::Percent, 0, QStringLiteral("%")),
             pad(46, 59),
         })},
        {247, QStringLiteral("PaO2 FiO2 Ratio"), 156, 177, 8, kShellFont,
         join({
             title(QStringLiteral("PaO2/FiO2 Ratio")),
             input(QStringLiteral("PaO2:"), 14, pf::PaO2, pf::PaO2Unit),
             input(QStringLiteral("FiO2:"), 28, pf::FiO2, 0, QStringLiteral("%")),
             separator(43),
             result(QStringLiteral("+P/F:"), 47, pf::Ratio, 0, QStringLiteral("mmHg")),
             pad(46, 59),
         })},
    };
    return dialogs;
}
