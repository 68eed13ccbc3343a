// Control ids of the body size forms: one enum per dialog, used by the template tables, the forms
// and the tests, so that a mistyped id fails to compile.
#pragma once

namespace idc {

// Dialog 102: BMIDlg.
namespace BMIDlg {
enum Id : int {
    WeightLabel = 1009,
    Weight = 1010,
    WeightUnits = 1011,
    Height = 1012,
    HeightUnits = 1013,
    HeightLabel = 1015,
    BmiLabel = 1016,
    NumberPad = 1021,
    Result = 1110,
};
} // namespace BMIDlg

// Dialog 210: BSADlg.
namespace BSADlg {
enum Id : int {
    Weight = 1010,
    WeightUnits = 1011,
    Height = 1012,
    HeightUnits = 1013,
    Equation = 1026,
    NumberPad = 1028,
    WeightLabel = 1030,
    HeightLabel = 1031,
    EquationLabel = 1032,
    BodySurfaceAreaLabel = 1033,
    Result = 1034,
};
} // namespace BSADlg

// Dialog 216: CIdealBodyWeight.
namespace CIdealBodyWeight {
enum Id : int {
    Height = 1089,
    Gender = 1092,
    ResultWeightUnits = 1094,
    HeightUnits = 1095,
    NumberPad = 1132,
    Result = 1133,
};
} // namespace CIdealBodyWeight

} // namespace idc
