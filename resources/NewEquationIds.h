// Control ids of the newer calculators' forms: one enum per dialog, used by the template tables, the
// forms and the tests, so that a mistyped id fails to compile.
#pragma once

namespace idc {

// Dialog 240: CCkdEpi2021.
namespace CCkdEpi2021 {
enum Id : int {
    Age = 1201,
    Sex = 1202,
    Creatinine = 1203,
    CreatinineUnit = 1204,
    Acr = 1205,
    AcrUnits = 1206,
    Egfr = 1207,
    Grid = 1208,
    Risk = 1209,
    NumberPad = 1299,
};
} // namespace CCkdEpi2021

// Dialog 241: CCystatinGfr.
namespace CCystatinGfr {
enum Id : int {
    Age = 1211,
    Sex = 1212,
    Cystatin = 1213,
    Creatinine = 1214,
    CreatinineUnit = 1215,
    EgfrCys = 1216,
    EgfrCrCys = 1217,
    NumberPad = 1299,
};
} // namespace CCystatinGfr

// Dialog 242: CQTcFormulas.
namespace CQTcFormulas {
enum Id : int {
    QtInterval = 1221,
    QtUnit = 1222,
    Rate = 1223,
    Rr = 1224,
    RrUnit = 1225,
    Bazett = 1226,
    Fridericia = 1227,
    Framingham = 1228,
    Hodges = 1229,
    NumberPad = 1299,
};
} // namespace CQTcFormulas

// Dialog 243: CMifflinStJeor.
namespace CMifflinStJeor {
enum Id : int {
    Weight = 1231,
    WeightUnit = 1232,
    Height = 1233,
    HeightUnit = 1234,
    Age = 1235,
    Sex = 1236,
    Energy = 1237,
    EnergyUnit = 1238,
    NumberPad = 1299,
};
} // namespace CMifflinStJeor

// Dialog 244: CPredictedBodyWeight.
namespace CPredictedBodyWeight {
enum Id : int {
    Sex = 1241,
    Height = 1242,
    HeightUnit = 1243,
    Weight = 1244,
    WeightUnit = 1245,
    Predicted = 1246,
    ResultUnit = 1247,
    Tidal6 = 1248,
    Tidal8 = 1249,
    Adjusted = 1250,
    AdjustedUnit = 1251,
    NumberPad = 1299,
};
} // namespace CPredictedBodyWeight

// Dialog 245: CAnionGapAlbumin.
namespace CAnionGapAlbumin {
enum Id : int {
    Sodium = 1261,
    Chloride = 1262,
    Bicarbonate = 1263,
    Albumin = 1264,
    AlbuminUnit = 1265,
    Gap = 1266,
    Corrected = 1267,
    Ratio = 1268,
    NumberPad = 1299,
};
} // namespace CAnionGapAlbumin

// Dialog 246: CFEUrea.
namespace CFEUrea {
enum Id : int {
    PlasmaUrea = 1271,
    PlasmaUreaUnit = 1272,
    UrineUrea = 1273,
    UrineUreaUnit = 1274,
    PlasmaCreatinine = 1275,
    PlasmaCreatinineUnit = 1276,
    UrineCreatinine = 1277,
    UrineCreatinineUnit = 1278,
    Percent = 1279,
    NumberPad = 1299,
};
} // namespace CFEUrea

// Dialog 247: CPaO2FiO2.
namespace CPaO2FiO2 {
enum Id : int {
    PaO2 = 1281,
    PaO2Unit = 1282,
    FiO2 = 1283,
    Ratio = 1284,
    NumberPad = 1299,
};
} // namespace CPaO2FiO2

// Dialog 251: CMeanArterialPressure.
namespace CMeanArterialPressure {
enum Id : int {
    Systolic = 2001,
    SystolicUnit = 2002,
    Diastolic = 2003,
    DiastolicUnit = 2004,
    Map = 2005,
    MapUnit = 2006,
    NumberPad = 2999,
};
} // namespace CMeanArterialPressure

// Dialog 262: CKidneyFailureRisk.
namespace CKidneyFailureRisk {
enum Id : int {
    Age = 2001,
    Sex = 2002,
    Egfr = 2003,
    Acr = 2004,
    AcrUnit = 2005,
    Region = 2006,
    TwoYear = 2007,
    FiveYear = 2008,
    NumberPad = 2999,
};
} // namespace CKidneyFailureRisk

// Dialog 263: CEkfc.
namespace CEkfc {
enum Id : int {
    Age = 2001,
    Sex = 2002,
    Creatinine = 2003,
    CreatinineUnit = 2004,
    Egfr = 2005,
    NumberPad = 2999,
};
} // namespace CEkfc

// Dialog 264: CChildrenGfr.
namespace CChildrenGfr {
enum Id : int {
    Age = 2001,
    Sex = 2002,
    Height = 2003,
    HeightUnit = 2004,
    Creatinine = 2005,
    CreatinineUnit = 2006,
    Schwartz = 2007,
    U25 = 2008,
    NumberPad = 2999,
};
} // namespace CChildrenGfr

// Dialog 265: CFreeWaterDeficit.
namespace CFreeWaterDeficit {
enum Id : int {
    Weight = 2001,
    WeightUnit = 2002,
    Age = 2003,
    Sex = 2004,
    Sodium = 2005,
    Target = 2006,
    Infusate = 2007,
    TotalBodyWater = 2008,
    Deficit = 2009,
    Change = 2010,
    NumberPad = 2999,
};
} // namespace CFreeWaterDeficit

// Dialog 266: CWinterFormula.
namespace CWinterFormula {
enum Id : int {
    Bicarbonate = 2001,
    Paco2 = 2002,
    Paco2Unit = 2003,
    Expected = 2004,
    ExpectedUnit = 2005,
    Range = 2006,
    Measured = 2007,
    NumberPad = 2999,
};
} // namespace CWinterFormula

} // namespace idc
