// Control ids of the renal forms and the age calculator: one enum per dialog, used by the template tables,
// the forms and the tests, so that a mistyped id fails to compile.
#pragma once

namespace idc {

// Dialog 202: CCockCroftDlg.
namespace CCockCroftDlg {
enum Id : int {
    WeightLabel = 1009,
    Weight = 1010,
    NumberPad = 1021,
    Age = 1037,
    Creatinine = 1039,
    WeightUnits = 1040,
    CreatinineUnits = 1041,
    AgeLabel = 1042,
    PlasmaCreatinineLabel = 1043,
    Result = 1046,
    Gender = 1047,
    WeightUsed = 2001,
    IdealWeight = 2002,
    IdealWeightUnits = 2003,
};
} // namespace CCockCroftDlg

// Dialog 215: CMeasuredCreatClearence.
namespace CMeasuredCreatClearence {
enum Id : int {
    NumberPad = 1051,
    Time = 1120,
    Volume = 1121,
    Urinary = 1122,
    Plasma = 1123,
    BodySurface = 1124,
    Result = 1125,
    UrinaryCreatinineUnits = 1126,
    PlasmaCreatinineUnits = 1127,
    ClearanceUnits = 1128,
};
} // namespace CMeasuredCreatClearence

// Dialog 217: CFENa.
namespace CFENa {
enum Id : int {
    PlasmaSodium = 1089,
    UrinarySodium = 1090,
    PlasmaCreatinine = 1091,
    UrinaryCreatinine = 1092,
    PlasmaCreatinineUnits = 1094,
    UrinaryCreatinineUnits = 1095,
    Result = 1130,
    NumberPad = 1131,
};
} // namespace CFENa

// Dialog 218: CMicroalbuminuria.
namespace CMicroalbuminuria {
enum Id : int {
    NumberPad = 1051,
    Albumin = 1089,
    Creatinine = 1090,
    CreatinineUnits = 1092,
    AlbuminUnits = 1094,
    ResultUnits = 1095,
    Result = 1135,
};
} // namespace CMicroalbuminuria

// Dialog 220: CLevey.
namespace CLevey {
enum Id : int {
    NumberPad = 1021,
    Age = 1089,
    Creatinine = 1090,
    Nitrogen = 1091,
    CreatinineUnits = 1092,
    Albumin = 1093,
    NitrogenChoice = 1094,
    AlbuminUnits = 1095,
    Gender = 1097,
    NitrogenUnit = 1098,
    Black = 1143,
    Result = 1144,
};
} // namespace CLevey

// Dialog 221: CLevey4Var.
namespace CLevey4Var {
enum Id : int {
    NumberPad = 1021,
    Age = 1089,
    Creatinine = 1090,
    CreatinineUnits = 1092,
    Gender = 1097,
    Black = 1143,
    Result = 1144,
};
} // namespace CLevey4Var

// Dialog 232: CAgeCalculator.
namespace CAgeCalculator {
enum Id : int {
    Birth = 1169,
    Current = 1170,
    Result = 1172,
    NumberPad = 1173,
};
} // namespace CAgeCalculator

} // namespace idc
