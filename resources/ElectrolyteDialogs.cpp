// Forms of the gap and correction calculators. Controls in resource order, positions in dialog units.
#include "resources/DialogGroups.h"
#include "resources/ElectrolyteIds.h"

using namespace platform;
using namespace dialogs;
using namespace idc;

namespace {
const QString kMmolL = QStringLiteral("mmol/L");
const QString kMmoll = QStringLiteral("mmol/l");
const QString kMosmKg = QStringLiteral("mosm/kg");
const QString kSeparator = QStringLiteral("-");

struct Place {
    int x, y, cx, cy;
};

// The three corrected-sodium forms share their controls; only the places differ.
struct SodiumFormPlaces {
    Place sodiumLabel, sodium, correctingLabel, correcting, unitList, resultLabel, result, sodiumUnit,
        resultUnit, separator;
};

DialogTemplate correctedSodiumForm(int id, const QString& caption, const QString& correctingLabel,
                                   const SodiumFormPlaces& p)
{
    return {id,
            caption,
            156,
            177,
            8,
            kShellFont,
            {
                Label(kNoId, QStringLiteral("Sodium:"), p.sodiumLabel.x, p.sodiumLabel.y, p.sodiumLabel.cx,
                      p.sodiumLabel.cy),
                EditBox(CorrectedSodiumForm::Sodium, p.sodium.x, p.sodium.y, p.sodium.cx, p.sodium.cy),
                Label(kNoId, correctingLabel, p.correctingLabel.x, p.correctingLabel.y, p.correctingLabel.cx,
                      p.correctingLabel.cy),
                EditBox(CorrectedSodiumForm::Correcting, p.correcting.x, p.correcting.y, p.correcting.cx,
                        p.correcting.cy),
                ComboBox(CorrectedSodiumForm::CorrectingUnit, p.unitList.x, p.unitList.y, p.unitList.cx,
                         p.unitList.cy),
                Label(kNoId, QStringLiteral("+Corrected Sodium:"), p.resultLabel.x, p.resultLabel.y,
                      p.resultLabel.cx, p.resultLabel.cy),
                CustomControl(CorrectedSodiumForm::NumberPad, kNumberPad, kCustom1, 43, 130, 50, 40),
                TextField(CorrectedSodiumForm::Result, QString(), p.result.x, p.result.y, p.result.cx,
                          p.result.cy, ResultField),
                Label(kNoId, kMmoll, p.sodiumUnit.x, p.sodiumUnit.y, p.sodiumUnit.cx, p.sodiumUnit.cy),
                Label(kNoId, kMmoll, p.resultUnit.x, p.resultUnit.y, p.resultUnit.cx, p.resultUnit.cy),
                Label(kNoId, kSeparator, p.separator.x, p.separator.y, p.separator.cx, p.separator.cy),
                Label(kNoId, caption, 7, 7, 142, 8),
            }};
}
} // namespace

const std::vector<DialogTemplate>& ElectrolyteDialogs()
{
    static const std::vector<DialogTemplate> dialogs{
        // The middle input is chloride: the gap is Na - (Cl + HCO3).
        {205,
         QStringLiteral("Serum Anion Gap"),
         156,
         177,
         8,
         kShellFont,
         {
             Label(SerumAnionGapDlg::SerumClLabel, QStringLiteral("Serum Cl:"), 22, 38, 44, 8),
             TextField(SerumAnionGapDlg::Result, QString(), 72, 80, 40, 14, ResultField),
             EditBox(SerumAnionGapDlg::Sodium, 72, 17, 40, 14),
             EditBox(SerumAnionGapDlg::Chloride, 72, 33, 40, 14),
             EditBox(SerumAnionGapDlg::Bicarbonate, 72, 49, 40, 14),
             Label(kNoId, kMmolL, 116, 21, 32, 8),
             Label(kNoId, kMmolL, 116, 38, 32, 8),
             Label(kNoId, kMmolL, 116, 53, 32, 8),
             Label(SerumAnionGapDlg::SerumAnionGapLabel, QStringLiteral("+Serum Anion Gap:"), 7, 77, 59, 35),
             Label(SerumAnionGapDlg::SerumHco3Label, QStringLiteral("Serum HCO3-:"), 14, 52, 52, 8),
             CustomControl(SerumAnionGapDlg::NumberPad, kNumberPad, kCustom1, 55, 122, 50, 48),
             Label(kNoId, kMmolL, 118, 81, 30, 8),
             Label(SerumAnionGapDlg::SerumNaLabel, QStringLiteral("Serum  Na:"), 17, 20, 49, 8),
             Label(kNoId, kSeparator, 7, 65, 141, 8),
             Label(kNoId, QStringLiteral("Serum Anion Gap"), 7, 2, 142, 8),
         }},
        {204,
         QStringLiteral("Urinary Anion Gap"),
         156,
         177,
         8,
         kShellFont,
         {
             Label(UrinaryAnionGapDlg::UrinaryNaLabel, QStringLiteral("Urinary Na:"), 17, 20, 46, 8),
             Label(UrinaryAnionGapDlg::UrinaryKLabel, QStringLiteral("Urinary K:"), 15, 35, 48, 8),
             TextField(UrinaryAnionGapDlg::Result, QString(), 72, 74, 39, 14, ResultField),
             EditBox(UrinaryAnionGapDlg::Sodium, 71, 16, 40, 14),
             EditBox(UrinaryAnionGapDlg::Potassium, 71, 32, 40, 14),
             EditBox(UrinaryAnionGapDlg::Chloride, 71, 47, 40, 14),
             Label(kNoId, kMmolL, 115, 21, 34, 8),
             Label(kNoId, kMmolL, 115, 38, 34, 8),
             Label(kNoId, kMmolL, 115, 52, 34, 8),
             Label(UrinaryAnionGapDlg::UrinaryAnionGapLabel, QStringLiteral("+Urinary Anion Gap:"), 7, 72, 56,
                   26),
             Label(UrinaryAnionGapDlg::UrinaryClLabel, QStringLiteral("Urinary Cl:"), 14, 51, 49, 8),
             CustomControl(UrinaryAnionGapDlg::NumberPad, kNumberPad, kCustom1, 45, 122, 50, 48),
             Label(kNoId, kMmolL, 115, 76, 34, 8),
             Label(kNoId, kSeparator, 7, 63, 142, 8),
             Label(kNoId, QStringLiteral("Urinary Anion Gap"), 7, 2, 142, 8),
         }},
        {219,
         QStringLiteral("Plasma Osmolar Gap"),
         156,
         177,
         8,
         kShellFont,
         {
             Label(kNoId, QStringLiteral("Sodium:"), 10, 6, 43, 8),
             ComboBox(CPlasmaOsmolarGap::NitrogenChoice, 17, 20, 33,
                      30), // "BUN" or "Urea", in place of a label
             EditBox(CPlasmaOsmolarGap::Sodium, 55, 4, 40, 14),
             Label(kNoId, kMmoll, 100, 6, 36, 8),
             EditBox(CPlasmaOsmolarGap::Nitrogen, 55, 19, 40, 14),
             ComboBox(CPlasmaOsmolarGap::NitrogenUnit, 98, 20, 36, 91),
             Label(kNoId, QStringLiteral("Glucose:"), 10, 37, 43, 8),
             EditBox(CPlasmaOsmolarGap::Glucose, 55, 34, 40, 14),
             ComboBox(CPlasmaOsmolarGap::GlucoseUnits, 98, 35, 36, 88),
             Label(kNoId, QStringLiteral("Measured Osmolality:"), 10, 49, 43, 20),
             EditBox(CPlasmaOsmolarGap::Measured, 55, 50, 40, 14),
             Label(kNoId, QStringLiteral("Calculated Osm:"), 9, 74, 43, 19),
             TextField(CPlasmaOsmolarGap::Calculated, QStringLiteral("N/A"), 55, 75, 43, 14, ResultField),
             CustomControl(CPlasmaOsmolarGap::NumberPad, kNumberPad, kCustom1, 46, 136, 50, 34),
             Label(kNoId, kMosmKg, 100, 53, 36, 8),
             Label(kNoId, kMosmKg, 100, 78, 36, 8),
             Label(kNoId, kMosmKg, 100, 98, 36, 8),
             TextField(CPlasmaOsmolarGap::Gap, QString(), 55, 95, 43, 14, ResultField),
             Label(kNoId, QStringLiteral("+Osmolar Gap:"), 11, 94, 43, 24),
             Label(kNoId, kSeparator, 7, 70, 127, 8),
         }},
        {211,
         QStringLiteral("Corrected Calcium (Albumin)"),
         156,
         177,
         8,
         kShellFont,
         {
             Label(kNoId, QStringLiteral("Calcium:"), 7, 28, 42, 8),
             EditBox(CCorrectedCaAlbumin::Calcium, 53, 26, 42, 14),
             ComboBox(CCorrectedCaAlbumin::CalciumUnits, 100, 27, 42, 30),
             Label(kNoId, QStringLiteral("Albumin:"), 7, 47, 42, 8),
             EditBox(CCorrectedCaAlbumin::Albumin, 53, 45, 42, 14),
             ComboBox(CCorrectedCaAlbumin::AlbuminUnits, 100, 46, 42, 30),
             Label(kNoId, QStringLiteral("+Corrected Calcium:"), 7, 70, 42, 19),
             ComboBox(CCorrectedCaAlbumin::CorrectedCalciumUnits, 100, 75, 42, 30),
             CustomControl(CCorrectedCaAlbumin::NumberPad, kNumberPad, kCustom1, 45, 130, 50, 40),
             TextField(CCorrectedCaAlbumin::Result, QString(), 53, 73, 42, 14, ResultField),
             Label(kNoId, kSeparator, 7, 62, 135, 8),
             Label(kNoId, QStringLiteral("Corrected Calcium (Albumin)"), 7, 7, 142, 8),
         }},
        correctedSodiumForm(212, QStringLiteral("Corrected Sodium (Protein)"), QStringLiteral("Protein:"),
                            {
                                .sodiumLabel = {7, 26, 51, 8},
                                .sodium = {65, 22, 40, 14},
                                .correctingLabel = {7, 44, 51, 8},
                                .correcting = {65, 42, 40, 14},
                                .unitList = {108, 42, 33, 64},
                                .resultLabel = {16, 74, 42, 19},
                                .result = {65, 78, 40, 14},
                                .sodiumUnit = {108, 25, 33, 8},
                                .resultUnit = {108, 81, 33, 8},
                                .separator = {7, 62, 142, 8},
                            }),
        correctedSodiumForm(213, QStringLiteral("Corrected Sodium (Glucose)"), QStringLiteral("Glucose:"),
                            {
                                .sodiumLabel = {7, 28, 43, 8},
                                .sodium = {54, 26, 46, 14},
                                .correctingLabel = {7, 47, 43, 8},
                                .correcting = {54, 46, 46, 14},
                                .unitList = {104, 47, 35, 97},
                                .resultLabel = {7, 73, 43, 19},
                                .result = {54, 73, 46, 13},
                                .sodiumUnit = {104, 28, 35, 8},
                                .resultUnit = {105, 76, 34, 8},
                                .separator = {7, 63, 132, 8},
                            }),
        correctedSodiumForm(214, QStringLiteral("Corrected Sodium (Lipid)"), QStringLiteral("Triglyceride:"),
                            {
                                .sodiumLabel = {7, 31, 49, 8},
                                .sodium = {61, 28, 40, 14},
                                .correctingLabel = {7, 48, 49, 8},
                                .correcting = {61, 47, 40, 14},
                                .unitList = {104, 46, 45, 92},
                                .resultLabel = {14, 74, 42, 19},
                                .result = {61, 79, 40, 13},
                                .sodiumUnit = {104, 28, 45, 8},
                                .resultUnit = {104, 81, 45, 8},
                                .separator = {7, 64, 142, 8},
                            }),
    };
    return dialogs;
}
