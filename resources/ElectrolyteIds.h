// Control ids of the gap and correction forms: one enum per dialog, used by the template tables, the forms
// and the tests, so that a mistyped id fails to compile.
#pragma once

namespace idc {

// Dialog 205: SerumAnionGapDlg.
namespace SerumAnionGapDlg {
enum Id : int {
    NumberPad = 1051,
    SerumNaLabel = 1068,
    SerumClLabel = 1069,
    SerumHco3Label = 1070,
    Result = 1072,
    SerumAnionGapLabel = 1073,
    Bicarbonate = 1074,
    Chloride = 1075,
    Sodium = 1076,
};
} // namespace SerumAnionGapDlg

// Dialog 204: UrinaryAnionGapDlg.
namespace UrinaryAnionGapDlg {
enum Id : int {
    NumberPad = 1051,
    Sodium = 1062,
    Potassium = 1063,
    Chloride = 1064,
    UrinaryNaLabel = 1068,
    UrinaryKLabel = 1069,
    UrinaryClLabel = 1070,
    UrinaryAnionGapLabel = 1071,
    Result = 1072,
};
} // namespace UrinaryAnionGapDlg

// Dialog 219: CPlasmaOsmolarGap.
namespace CPlasmaOsmolarGap {
enum Id : int {
    NumberPad = 1051,
    Sodium = 1089,
    Nitrogen = 1090,
    Glucose = 1091,
    NitrogenChoice = 1092,
    Measured = 1093,
    NitrogenUnit = 1094,
    GlucoseUnits = 1095,
    Calculated = 1137,
    Gap = 1138,
};
} // namespace CPlasmaOsmolarGap

// Dialog 211: CCorrectedCaAlbumin.
namespace CCorrectedCaAlbumin {
enum Id : int {
    NumberPad = 1051,
    Calcium = 1089,
    Albumin = 1090,
    CalciumUnits = 1092,
    AlbuminUnits = 1093,
    CorrectedCalciumUnits = 1094,
    Result = 1117,
};
} // namespace CCorrectedCaAlbumin

// Dialogs 212, 213, 214: CorrectedSodiumForm.
namespace CorrectedSodiumForm {
enum Id : int {
    NumberPad = 1051,
    Sodium = 1089,
    Correcting = 1090,
    CorrectingUnit = 1093,
    Result = 1117,
};
} // namespace CorrectedSodiumForm

} // namespace idc
